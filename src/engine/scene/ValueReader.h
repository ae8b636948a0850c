/// Reads a field's value from the JSON that scenes, templates and animations are written in.
///
/// Vectors are arrays (one number fills every axis); colours are "#rrggbb", "#rrggbbaa" or arrays of channels from 0
/// to 1; enumerations are member names; assets and templates are resource paths; a record is an object, or an array
/// of its members in order; a list of one may leave out its brackets.
///
/// A link names an object: "." is the holder and ".." its parent; "Name" or "Name/Child" is the nearest such object,
/// looking below the holder first and then below each of its parents. "Name:Class" or "Name:Class#2" picks one of
/// several components that would fit.
#pragma once

#include <string_view>

#include "engine/base/Json.h"
#include "engine/scene/ClassInfo.h"

namespace engine {

class Object;

/// Links are looked up from `holder`, which may be null for a value without any. Throws `ResourceError`.
Value ReadValue(const Json& json, const TypeInfo& type, Object* holder = nullptr);

/// The component that "Class" or "Class#2" names on `object`, or null. Throws `ResourceError` for an unknown class.
Component* FindComponent(const Object& object, std::string_view classKey);

/// The class that such a key names. Throws `ResourceError`.
const ClassInfo& ClassOfKey(std::string_view classKey);

}  // namespace engine
