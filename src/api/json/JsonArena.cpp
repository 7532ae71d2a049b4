#include "api/json/JsonArena.h"

#include "api/json/JsonValue.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Qorvalynx::API {

namespace {

constexpr size_t FirstChunkMin = 1024;

uint64_t TextHash(const char* p, size_t n)
{
    constexpr uint64_t k = 0x9E3779B97F4A7C15ull;
    uint64_t h = uint64_t(n) * k;
    while (n >= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * k;
        h ^= h >> 29;
        p += 8;
        n -= 8;
    }
    if (n > 0) {
        uint64_t w = 0;
        std::memcpy(&w, p, n);
        h = (h ^ w) * k;
    }
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return h;
}

bool SameAscii(const QString& text, const unsigned char* bytes, size_t n)
{
    if (size_t(text.size()) != n)
        return false;
    const char16_t* units = QStringView(text).utf16();
    for (size_t i = 0; i < n; ++i) {
        if (units[i] != bytes[i])
            return false;
    }
    return true;
}

} // namespace

JsonArenaChunk* JsonArenaChunk::Create(size_t bytes)
{
    void* memory = std::malloc(sizeof(JsonArenaChunk) + bytes);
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
    this->~JsonArenaChunk();
    std::free(this);
}

JsonReadScope::JsonReadScope(size_t sizeHint)
    : _previous(t_current)
    , _nextChunkSize(std::clamp(sizeHint, FirstChunkMin, ChunkSize))
{
    t_current = this;
}

JsonReadScope::~JsonReadScope()
{
    t_current = _previous;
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

QString JsonReadScope::Text(std::string_view s)
{
    const size_t n = s.size();
    if (n > MaxSharedText || n == 0)
        return ToQString(s);
    // only plain ASCII texts are shared: they compare unit by unit with the stored text
    const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
    unsigned char high = 0;
    for (size_t i = 0; i < n; ++i)
        high |= bytes[i];
    if (high & 0x80)
        return ToQString(s);
    if ((_texts.size() + 1) * 2 > _textSlots.size())
        GrowTexts();
    const uint64_t hash = TextHash(s.data(), n);
    const auto tag = uint32_t(hash ^ (hash >> 32));
    const size_t mask = _textSlots.size() - 1;
    size_t slot = tag & mask;
    while (const uint32_t index = _textSlots[slot].Index) {
        if (_textSlots[slot].Hash == tag) {
            const QString& text = _texts[index - 1];
            if (SameAscii(text, bytes, n))
                return text;
        }
        slot = (slot + 1) & mask;
    }
    _texts.push_back(QString::fromLatin1(s.data(), qsizetype(n)));
    _textSlots[slot] = TextSlot{tag, uint32_t(_texts.size())};
    return _texts.back();
}

QString ReadText(std::string_view s)
{
    if (JsonReadScope* scope = JsonReadScope::Current())
        return scope->Text(s);
    return ToQString(s);
}

} // namespace Qorvalynx::API
