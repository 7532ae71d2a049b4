#include "api/json/JsonArena.h"

#include "api/json/JsonValue.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Qorvalynx::API {

namespace {

constexpr size_t FirstChunkMin = 1024;

uint64_t Load64(const char* p)
{
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

uint32_t Load32(const char* p)
{
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// The hash of a short text. The last bytes are read as whole words that may overlap the ones before
// (never past the end), which is cheaper than gathering them one by one. Every step is one-to-one in
// the first word, so two texts of one length up to 8 bytes have the same hash only when they are equal,
// and two of 9 to 16 bytes only when they are equal or differ in their last 8 bytes.
uint64_t TextHash(const char* p, size_t n, bool* ascii = nullptr)
{
    constexpr uint64_t k = 0x9E3779B97F4A7C15ull;
    uint64_t h = uint64_t(n) * k;
    uint64_t bits = 0; // every byte, or-ed together across the words
    if (n >= 8) {
        const char* last = p + n - 8;
        while (p < last) {
            const uint64_t w = Load64(p);
            bits |= w;
            h = (h ^ w) * k;
            h ^= h >> 29;
            p += 8;
        }
        const uint64_t w = Load64(last);
        bits |= w;
        h = (h ^ w) * k;
    } else if (n >= 4) {
        const uint64_t w = uint64_t(Load32(p)) << 32 | Load32(p + n - 4);
        bits = w;
        h = (h ^ w) * k;
    } else if (n > 0) {
        const auto* b = reinterpret_cast<const unsigned char*>(p);
        const uint64_t w = uint64_t(b[0]) << 16 | uint64_t(b[n / 2]) << 8 | b[n - 1];
        bits = w;
        h = (h ^ w) * k;
    }
    if (ascii)
        *ascii = (bits & 0x8080808080808080ull) == 0;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return h;
}

// Whether n UTF-16 units hold the n ASCII bytes.
bool SameAscii(const char16_t* units, const unsigned char* bytes, size_t n)
{
    bool same = true;
    for (size_t i = 0; i < n; ++i)
        same &= units[i] == bytes[i];
    return same;
}


// Full-size chunks given back are kept for the next reads, up to a bound, rather than returned to the
// heap: the records of the next refresh of a large list reuse memory the process already has, which
// spares the heap's bookkeeping and the system's page faults.
constexpr size_t SpareChunks = 128;

struct SpareChunkList
{
    std::mutex Lock;
    std::vector<void*> Chunks;
};

SpareChunkList& Spares()
{
    // never destroyed: records may be released while static objects are torn down
    static auto* spares = new SpareChunkList;
    return *spares;
}

} // namespace

JsonArenaChunk* JsonArenaChunk::Create(size_t bytes)
{
    void* memory = nullptr;
    if (bytes == JsonReadScope::ChunkSize) {
        SpareChunkList& spares = Spares();
        std::lock_guard lock(spares.Lock);
        if (!spares.Chunks.empty()) {
            memory = spares.Chunks.back();
            spares.Chunks.pop_back();
        }
    }
    if (!memory)
        memory = std::malloc(sizeof(JsonArenaChunk) + bytes);
    if (!memory)
        throw std::bad_alloc();
    auto* chunk = new (memory) JsonArenaChunk;
    chunk->Refs.store(CarvingBias, std::memory_order_relaxed);
    chunk->Next = chunk->Begin();
    chunk->End = chunk->Begin() + bytes;
    chunk->Made = 0;
    s_live.fetch_add(1, std::memory_order_relaxed);
    return chunk;
}

void JsonArenaChunk::Free() noexcept
{
    s_live.fetch_sub(1, std::memory_order_relaxed);
    const bool fullSize = size_t(End - Begin()) == JsonReadScope::ChunkSize;
    this->~JsonArenaChunk();
    if (fullSize) {
        SpareChunkList& spares = Spares();
        std::lock_guard lock(spares.Lock);
        if (spares.Chunks.size() < SpareChunks) {
            spares.Chunks.push_back(this);
            return;
        }
    }
    std::free(this);
}

namespace {

// Texts in every pool at most, and UTF-16 units in all: about 4 MB per pool when full.
constexpr size_t PoolTexts = 64 * 1024;
constexpr size_t PoolUnits = 1024 * 1024;
// Reads that may run at once with a pool each; one more reads with its own shared texts.
constexpr size_t PoolCount = 4;

JsonTextPool& ProcessPool(size_t i)
{
    // never destroyed: pooled texts stay valid while static objects are torn down
    static JsonTextPool* const pools = [] {
        auto* p = static_cast<JsonTextPool*>(::operator new(sizeof(JsonTextPool) * PoolCount));
        for (size_t k = 0; k < PoolCount; ++k)
            new (p + k) JsonTextPool(PoolTexts, PoolUnits);
        return p;
    }();
    return pools[i];
}

} // namespace

JsonTextPool* JsonTextPool::Acquire() noexcept
{
    for (size_t i = 0; i < PoolCount; ++i) {
        JsonTextPool& pool = ProcessPool(i);
        if (pool._inUse.try_lock())
            return &pool;
    }
    return nullptr;
}

void JsonTextPool::Release(JsonTextPool* pool) noexcept
{
    pool->_inUse.unlock();
}

void JsonTextPool::Grow()
{
    const size_t capacity = _slots.empty() ? 4096 : _slots.size() * 2;
    std::vector<Slot> table(capacity, Slot{});
    const size_t mask = capacity - 1;
    for (const Slot& entry : _slots) {
        if (entry.Offset == 0)
            continue;
        size_t slot = Tag(entry.Hash) & mask;
        while (table[slot].Offset != 0)
            slot = (slot + 1) & mask;
        table[slot] = entry;
    }
    _slots = std::move(table);
}

QString JsonTextPool::Find(const unsigned char* bytes, size_t n, uint64_t hash)
{
    const uint32_t tag = Tag(hash);
    // with the hash, the last word tells texts up to 16 bytes apart (see TextHash)
    const uint64_t last = n > 8 && n <= 16 ? Load64(reinterpret_cast<const char*>(bytes) + n - 8) : 0;
    if (!_slots.empty()) {
        const size_t mask = _slots.size() - 1;
        for (size_t slot = tag & mask; _slots[slot].Offset != 0; slot = (slot + 1) & mask) {
            if (_slots[slot].Hash != hash || _slots[slot].Last != last || _slots[slot].Length != n)
                continue;
            const char16_t* entry = _units.get() + _slots[slot].Offset;
            if (n <= 16 || SameAscii(entry + 1, bytes, n))
                return QString::fromRawData(reinterpret_cast<const QChar*>(entry + 1), qsizetype(n));
        }
    }
    if (_count >= _maxTexts || _used + n + 2 > _maxUnits || n > MaxLength || n == 0)
        return QString();
    if (!_units)
        _units.reset(new char16_t[_maxUnits]);
    if ((_count + 1) * 3 > _slots.size() * 2)
        Grow();
    const size_t mask = _slots.size() - 1;
    size_t slot = tag & mask;
    while (_slots[slot].Offset != 0)
        slot = (slot + 1) & mask;
    char16_t* entry = _units.get() + _used;
    entry[0] = char16_t(n);
    for (size_t i = 0; i < n; ++i)
        entry[1 + i] = bytes[i];
    entry[1 + n] = 0;
    _slots[slot] = Slot{hash, last, uint32_t(_used), uint32_t(n)};
    _used += n + 2;
    ++_count;
    return QString::fromRawData(reinterpret_cast<const QChar*>(entry + 1), qsizetype(n));
}

JsonReadScope::JsonReadScope(size_t sizeHint)
    : _previous(t_current)
    , _nextChunkSize(std::clamp(sizeHint, FirstChunkMin, ChunkSize))
{
    // a read within a read goes on with the outer read's pool
    if (_previous && _previous->_pool) {
        _pool = _previous->_pool;
    } else {
        _pool = JsonTextPool::Acquire();
        _ownsPool = _pool != nullptr;
    }
    t_current = this;
}

JsonReadScope::~JsonReadScope()
{
    t_current = _previous;
    if (_ownsPool)
        JsonTextPool::Release(_pool);
    if (_chunk)
        _chunk->FinishCarving();
}

JsonArenaChunk* JsonReadScope::NextChunk(size_t bytes)
{
    const size_t room = bytes + ControlBlockRoom;
    if (room > ChunkSize / 4)
        return nullptr;
    JsonArenaChunk* chunk = JsonArenaChunk::Create(std::max(_nextChunkSize, room));
    if (_chunk)
        _chunk->FinishCarving();
    _chunk = chunk;
    _nextChunkSize = ChunkSize;
    return chunk;
}

void JsonReadScope::GrowTexts()
{
    const size_t capacity = _textSlots.empty() ? 1024 : _textSlots.size() * 2;
    std::vector<TextSlot> table(capacity, TextSlot{0, 0});
    const size_t mask = capacity - 1;
    for (const TextSlot& entry : _textSlots) {
        if (entry.Index == 0)
            continue;
        size_t slot = entry.Hash & mask;
        while (table[slot].Index != 0)
            slot = (slot + 1) & mask;
        table[slot] = entry;
    }
    _textSlots = std::move(table);
}


QString JsonReadScope::SharedText(const unsigned char* bytes, size_t n, uint64_t hash)
{
    if (_pool) {
        QString text = _pool->Find(bytes, n, hash);
        if (!text.isNull())
            return text;
    }
    if ((_texts.size() + 1) * 2 > _textSlots.size())
        GrowTexts();
    const auto tag = JsonTextPool::Tag(hash);
    const size_t mask = _textSlots.size() - 1;
    size_t slot = tag & mask;
    while (const uint32_t index = _textSlots[slot].Index) {
        if (_textSlots[slot].Hash == tag) {
            const QString& text = _texts[index - 1];
            if (size_t(text.size()) == n && SameAscii(reinterpret_cast<const char16_t*>(text.constData()), bytes, n))
                return text;
        }
        slot = (slot + 1) & mask;
    }
    _texts.push_back(QString::fromLatin1(reinterpret_cast<const char*>(bytes), qsizetype(n)));
    _textSlots[slot] = TextSlot{tag, uint32_t(_texts.size())};
    return _texts.back();
}

QString JsonReadScope::Text(std::string_view s)
{
    const size_t n = s.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
    if (n > MaxSharedText || n == 0)
        return ToQString(s);
    // only plain ASCII texts are shared: they compare unit by unit with the stored text
    bool ascii = false;
    const uint64_t hash = TextHash(s.data(), n, &ascii);
    if (!ascii)
        return ToQString(s);
    return SharedText(bytes, n, hash);
}

uint64_t JsonReadScope::HashOf(std::string_view s) noexcept
{
    return TextHash(s.data(), s.size());
}

void JsonReadScope::DeferText(QString& target, std::string_view s)
{
    const size_t n = s.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
    if (!_pool || n == 0 || n > MaxSharedText) {
        CancelText(target);
        target = Text(s);
        return;
    }
    bool ascii = false;
    const uint64_t hash = TextHash(s.data(), n, &ascii);
    if (!ascii) {
        CancelText(target);
        target = ToQString(s);
        return;
    }
    _pool->Prefetch(hash);
    _pending.push_back(PendingText{&target, bytes, n, hash});
}

void JsonReadScope::ResolveTexts(size_t mark)
{
    for (size_t i = mark; i < _pending.size(); ++i) {
        const PendingText& text = _pending[i];
        if (text.Target)
            *text.Target = SharedText(text.Bytes, text.Length, text.Hash);
    }
    _pending.erase(_pending.begin() + std::ptrdiff_t(mark), _pending.end());
}

QString ReadText(std::string_view s)
{
    if (JsonReadScope* scope = JsonReadScope::Current())
        return scope->Text(s);
    return ToQString(s);
}

} // namespace Qorvalynx::API
