/*
 * Keeps the variant's copying, moving and destruction in one place, and instantiates the
 * converting constructor and As for each type a Value can hold.
 */
#include "engine/scene/Value.h"

namespace engine {

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

template <class T>
requires(!std::same_as<T, Value> && !std::is_pointer_v<T>) Value::Value(T content) : data(std::move(content)) {}

template <class T>
const T& Value::As() const {
    return std::get<T>(data);
}

// A type without a line here still compiles where it is used, but fails to link.
#define CAN_HOLD(Type)           \
    template Value::Value(Type); \
    template const Type& Value::As<Type>() const

CAN_HOLD(bool);
CAN_HOLD(int);
CAN_HOLD(float);
CAN_HOLD(std::string);
CAN_HOLD(Vec2);
CAN_HOLD(Vec3);
CAN_HOLD(Vec4);
CAN_HOLD(Color);
CAN_HOLD(Value::Link);
CAN_HOLD(Value::Asset);
CAN_HOLD(Value::List);

}  // namespace engine
