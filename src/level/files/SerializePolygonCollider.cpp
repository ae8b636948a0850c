/*
 * Packs a polygon collider's paths into one escaped JSON text, and rebuilds the collider from it
 * on load. PreSerialize needs a linked collider and must run before the fields are written, since
 * it refreshes the stored text. Deserialize lets the base class read the entry before it unescapes
 * and parses that text.
 */
#include "level/files/SerializePolygonCollider.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "level/files/LevelFileReader.h"
#include "level/files/LevelFileWriter.h"

namespace game {
namespace {

bool IsQuote(char c) {
    return c == '\'' || c == '"';
}

}  // namespace

REGISTER_COMPONENT(SerializePolygonCollider, LevelSerializable);

void SerializePolygonCollider::Describe(Fields<SerializePolygonCollider>& fields) {
    fields.Add("_linkedCollider", &SerializePolygonCollider::_linkedCollider)
        .Add("_colliderString", &SerializePolygonCollider::_colliderString);
}

std::string SerializePolygonCollider::EscapeString(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsQuote(c)) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string SerializePolygonCollider::UnescapeString(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops a backslash only when a quote directly follows; one before anything else, or at
        // the end, stays.
        if (text[i] != '\\' || i + 1 == text.size() || !IsQuote(text[i + 1])) plain += text[i];
    }
    return plain;
}

void SerializePolygonCollider::PreSerialize() {
    _colliderString = EscapeString(LevelFileWriter::SerializePolygonCollider2D(*_linkedCollider).dump());
    Log::Info("{}", _colliderString);
}

void SerializePolygonCollider::Deserialize(const Json& data, int idOffset) {
    LevelSerializable::Deserialize(data, idOffset);
    _colliderString = UnescapeString(_colliderString);
    Log::Info("{}", _colliderString);
    // ConvertFromJsonObject queues no link for this type, so the collider is added here.
    _linkedCollider = GetObject()->Add<PolygonCollider>();
    LevelFileReader::DeserializePolygonCollider2D(LevelFileFormat::Parse(_colliderString), *_linkedCollider);
}

}  // namespace game
