// The memory of the records of one reply, and the texts they share.
//
// While a reply is read (a JsonReadScope is open on the reading thread: ReadTransient and ReadReply
// open one around the reader), the record walkers create records with std::allocate_shared over
// chunks of memory bumped one after another, and short texts that repeat within the reply (status
// types, country names, flags, colours ...) are made once and shared by every record that holds them.
//
// A record still is a plain std::shared_ptr with the usual lifetime: its control block keeps the chunk
// it was carved from, counted per record, and the chunk goes back to the heap when its last record is
// released, on whatever thread. So one record kept from a large reply keeps its chunk (at most
// ChunkSize bytes), not the whole reply. Outside a scope records are made with std::make_shared as
// before.
#pragma once

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace Qorvalynx::API {

// One block of records. Refs counts the live records carved from it, plus a large bias while the block
// is still being carved (the reading thread adds the records it made when it moves on).
struct JsonArenaChunk
{
    std::atomic<uint64_t> Refs;
    char* Next;
    char* End;
    uint64_t Made; // records carved so far, touched by the reading thread only

    char* Begin() { return reinterpret_cast<char*>(this + 1); }

    static constexpr uint64_t CarvingBias = uint64_t(1) << 62;
    static JsonArenaChunk* Create(size_t bytes);
    // How many chunks are alive in the process (records still held, or a read under way).
    static int64_t LiveCount() noexcept { return s_live.load(std::memory_order_relaxed); }
    // Gives back one record's place; the last one frees the block.
    void Release() noexcept
    {
        if (Refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            Free();
    }
    // The reading thread moves on: the bias is dropped and the records made are counted in.
    void FinishCarving() noexcept
    {
        const uint64_t delta = Made - CarvingBias; // wraps: adds Made, takes the bias away
        if (Refs.fetch_add(delta, std::memory_order_acq_rel) + delta == 0)
            Free();
    }

private:
    void Free() noexcept;
    static inline std::atomic<int64_t> s_live = 0;
};

// The allocator of records inside a chunk. A place that did not fit (never for records sized up front)
// comes from the heap and goes back there.
template <class T>
class JsonArenaAllocator
{
public:
    using value_type = T;

    explicit JsonArenaAllocator(JsonArenaChunk* chunk) noexcept : _chunk(chunk) { }
    template <class U>
    JsonArenaAllocator(const JsonArenaAllocator<U>& other) noexcept : _chunk(other.Chunk()) { }

    T* allocate(size_t n)
    {
        const size_t bytes = n * sizeof(T);
        constexpr size_t align = alignof(T) < alignof(std::max_align_t) ? alignof(std::max_align_t) : alignof(T);
        char* p = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(_chunk->Next) + (align - 1)) & ~uintptr_t(align - 1));
        if (alignof(T) <= alignof(std::max_align_t) && p + bytes <= _chunk->End) {
            _chunk->Next = p + bytes;
            ++_chunk->Made;
            return reinterpret_cast<T*>(p);
        }
        return static_cast<T*>(::operator new(bytes, std::align_val_t(alignof(T))));
    }
    void deallocate(T* p, size_t n) noexcept
    {
        char* c = reinterpret_cast<char*>(p);
        if (c >= _chunk->Begin() && c < _chunk->End)
            _chunk->Release();
        else
            ::operator delete(p, n * sizeof(T), std::align_val_t(alignof(T)));
    }

    JsonArenaChunk* Chunk() const noexcept { return _chunk; }
    template <class U>
    bool operator==(const JsonArenaAllocator<U>& other) const noexcept { return _chunk == other.Chunk(); }

private:
    JsonArenaChunk* _chunk;
};

// The reading of one reply on the current thread: the chunk being carved and the shared texts. Scopes
// nest (the inner one is current until it closes). A scope must not outlive the parsed text it reads.
class JsonReadScope
{
public:
    // sizeHint: the length of the reply text, which sizes the first chunk.
    explicit JsonReadScope(size_t sizeHint = 0);
    ~JsonReadScope();
    JsonReadScope(const JsonReadScope&) = delete;
    JsonReadScope& operator=(const JsonReadScope&) = delete;

    static JsonReadScope* Current() noexcept { return t_current; }

    // The chunk to carve a record of the given size from (with room for its control block), or null
    // when the record is better made on the heap.
    JsonArenaChunk* ChunkFor(size_t bytes)
    {
        if (_chunk && size_t(_chunk->End - _chunk->Next) >= bytes + ControlBlockRoom)
            return _chunk;
        return NextChunk(bytes);
    }

    // The text of a JSON string (an empty JSON string gives the empty, not null, text); short texts
    // repeated within the scope share one string.
    QString Text(std::string_view s);

    static constexpr size_t ChunkSize = 64 * 1024 - 64;
    static constexpr size_t MaxSharedText = 48;

private:
    static constexpr size_t ControlBlockRoom = 64;
    static inline thread_local JsonReadScope* t_current = nullptr;

    JsonArenaChunk* NextChunk(size_t bytes);
    void GrowTexts();

    struct TextSlot
    {
        uint32_t Hash; // the high half of the text's hash
        uint32_t Index; // index + 1 into _texts, 0 for a free slot
    };

    JsonReadScope* _previous;
    JsonArenaChunk* _chunk = nullptr;
    size_t _nextChunkSize;
    std::vector<QString> _texts;
    std::vector<TextSlot> _textSlots;
};

// A new record: carved from the current scope's chunk while a reply is read, else std::make_shared.
template <class R>
std::shared_ptr<R> MakeRecord()
{
    if (JsonReadScope* scope = JsonReadScope::Current()) {
        if (JsonArenaChunk* chunk = scope->ChunkFor(sizeof(R)))
            return std::allocate_shared<R>(JsonArenaAllocator<R>(chunk));
    }
    return std::make_shared<R>();
}

// Text of a JSON string as QString, shared within the current read scope when there is one: an empty
// JSON string gives the empty (not null) text.
QString ReadText(std::string_view s);

} // namespace Qorvalynx::API
