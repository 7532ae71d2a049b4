// The memory of the records of one reply, and the texts they share.
//
// While a reply is read (a JsonReadScope is open on the reading thread: ReadTransient and ReadReply
// open one around the reader), the record walkers create records with std::allocate_shared over
// chunks of memory bumped one after another, and short texts that repeat (status types, country
// names, flags, colours, team names ...) are made once and shared by every record that holds them.
//
// A record still is a plain std::shared_ptr with the usual lifetime: its control block keeps the chunk
// it was carved from, counted per record, and the chunk goes back to the heap when its last record is
// released, on whatever thread. So one record kept from a large reply keeps its chunk (at most
// ChunkSize bytes), not the whole reply. Outside a scope records are made with std::make_shared as
// before.
//
// Short texts go to a text pool that lives as long as the process: the same names come back with every
// refresh of a list, so after the first reply they cost neither an allocation nor a reference count,
// to make or to release. A pool holds a bounded number of texts; once it is full, new texts are shared
// within their reply only, with ordinary reference-counted strings.
#pragma once

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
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

// Short ASCII texts kept for the rest of the process and handed out as QStrings over that memory
// (QString::fromRawData: copying or releasing one touches no counter; a string that is changed makes
// its own copy first). A pool is used by one read at a time: JsonReadScope takes one of the process's
// pools for the length of a read.
class JsonTextPool
{
public:
    // maxTexts and maxUnits (UTF-16 units in all) bound what the pool ever holds.
    JsonTextPool(size_t maxTexts, size_t maxUnits) noexcept : _maxTexts(maxTexts), _maxUnits(maxUnits) { }
    JsonTextPool(const JsonTextPool&) = delete;
    JsonTextPool& operator=(const JsonTextPool&) = delete;
    // The process's pools are never destroyed, as texts handed out may still be held anywhere; a pool
    // of one's own must outlive the texts it gave.

    // The text of ASCII bytes (1 to MaxLength of them) with its hash (see TextHash): found, or added
    // while the pool has room; a null QString when it is full.
    QString Find(const unsigned char* bytes, size_t n, uint64_t hash);
    // Asks the processor to bring in the slot where a text of this hash would start.
    void Prefetch(uint64_t hash) const noexcept
    {
        if (!_slots.empty())
            __builtin_prefetch(&_slots[Tag(hash) & (_slots.size() - 1)]);
    }
    static uint32_t Tag(uint64_t hash) noexcept { return uint32_t(hash ^ (hash >> 32)); }

    size_t Count() const noexcept { return _count; }

    static constexpr size_t MaxLength = 48;

    // A free pool of the process's, locked for the caller, or null when every one is in use.
    static JsonTextPool* Acquire() noexcept;
    static void Release(JsonTextPool* pool) noexcept;

private:
    struct Slot
    {
        uint64_t Hash;
        uint64_t Last; // the text's last 8 bytes when it has 9 to 16 (with the hash they tell it apart)
        uint32_t Offset; // of the text's entry in _units, 0 for a free slot
        uint32_t Length;
    };

    void Grow();

    size_t _maxTexts;
    size_t _maxUnits;
    size_t _count = 0;
    std::vector<Slot> _slots;
    // Every text as its length and its units with a terminating 0, one after another; room for all of
    // them is taken at once (the system commits pages as they are first written).
    std::unique_ptr<char16_t[]> _units;
    size_t _used = 1;
    std::mutex _inUse;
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

    // The text of a JSON string (an empty JSON string gives the empty, not null, text); short ASCII
    // texts come from the text pool, or are shared within the scope once the pool is full.
    QString Text(std::string_view s);

    // The text of a record's member, filled in now or at the next ResolveTexts: the texts of a record
    // are looked up together once its members are read, so that the memory accesses of their lookups
    // overlap. The JSON text must stay where it is until then, and so must target.
    void DeferText(QString& target, std::string_view s);
    // The hash the text pools use.
    static uint64_t HashOf(std::string_view s) noexcept;
    size_t PendingTexts() const noexcept { return _pending.size(); }
    // The member is set now to another value: a text deferred for it earlier must not overwrite that.
    void CancelText(const QString& target) noexcept
    {
        for (PendingText& text : _pending) {
            if (text.Target == &target)
                text.Target = nullptr;
        }
    }
    // Fills in the texts deferred since mark (a PendingTexts() count).
    void ResolveTexts(size_t mark);
    // Forgets the texts deferred since mark without filling them in (their record is being dropped).
    void DropTexts(size_t mark) noexcept
    {
        if (_pending.size() > mark)
            _pending.erase(_pending.begin() + std::ptrdiff_t(mark), _pending.end());
    }

    static constexpr size_t ChunkSize = 64 * 1024 - 64;
    static constexpr size_t MaxSharedText = JsonTextPool::MaxLength;

private:
    static constexpr size_t ControlBlockRoom = 64;
    static inline thread_local JsonReadScope* t_current = nullptr;

    JsonArenaChunk* NextChunk(size_t bytes);
    void GrowTexts();
    QString SharedText(const unsigned char* bytes, size_t n, uint64_t hash);

    struct PendingText
    {
        QString* Target;
        const unsigned char* Bytes;
        size_t Length;
        uint64_t Hash;
    };

    struct TextSlot
    {
        uint32_t Hash; // the high half of the text's hash
        uint32_t Index; // index + 1 into _texts, 0 for a free slot
    };

    JsonReadScope* _previous;
    JsonTextPool* _pool = nullptr; // the process-wide texts this read uses, if any
    bool _ownsPool = false;
    JsonArenaChunk* _chunk = nullptr;
    size_t _nextChunkSize;
    std::vector<QString> _texts;
    std::vector<TextSlot> _textSlots;
    std::vector<PendingText> _pending;
};

// Resolves the texts a record's reader deferred when it returns; when it leaves by an exception the
// record is dropped, and so are its deferred texts.
class JsonDeferredTexts
{
public:
    JsonDeferredTexts() noexcept : _scope(JsonReadScope::Current()), _mark(_scope ? _scope->PendingTexts() : 0) { }
    ~JsonDeferredTexts()
    {
        if (_scope)
            _scope->DropTexts(_mark);
    }
    JsonDeferredTexts(const JsonDeferredTexts&) = delete;
    JsonDeferredTexts& operator=(const JsonDeferredTexts&) = delete;

    void Resolve()
    {
        if (_scope && _scope->PendingTexts() > _mark)
            _scope->ResolveTexts(_mark);
    }

private:
    JsonReadScope* _scope;
    size_t _mark;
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
