#pragma once
// The entries of the member tables, made from a class's accessors so that
// showing and setting a member come from one line: the getter's type says
// how the value is shown and read back.
//   Value<&T::GetX, &T::SetX>("x")               float, bool, integer, enum, std::array of them
//   Text<&T::GetX, &T::SetX, T::kXSize>("x")     a NUL-terminated text field of kXSize bytes
//   Indexed<&T::GetX, &T::SetX, T::kCount>("x")  GetX(i)/SetX(i, v) for i < kCount, as an array
//   IndexedText<&T::GetX, &T::SetX, kCount, kSize>("x")  the same for texts
#include <cstddef>
#include <string>
#include <type_traits>

#include "document/member_tables.h"
#include "document/member_values.h"

namespace pipedb {

template <class F>
struct Accessor;
template <class T, class R>
struct Accessor<R (T::*)() const> {
  using Object = T;
  using Result = std::remove_cvref_t<R>;
};
template <class T, class R>
struct Accessor<R (T::*)(int) const> {
  using Object = T;
  using Result = std::remove_cvref_t<R>;
};

template <auto Get, auto Set>
constexpr auto Value(const char* name) {
  using T = typename Accessor<decltype(Get)>::Object;
  using V = typename Accessor<decltype(Get)>::Result;
  return Member<T>{name, [](const T& object) { return ShowValue<V>((object.*Get)()); },
                   [](T& object, const DocumentJson& value) {
                     V read = (object.*Get)();
                     ReadInto(read, value);
                     (object.*Set)(read);
                   }};
}

template <auto Get, auto Set, size_t kSize>
constexpr auto Text(const char* name) {
  using T = typename Accessor<decltype(Get)>::Object;
  return Member<T>{name, [](const T& object) { return TextValue((object.*Get)(), kSize); },
                   [](T& object, const DocumentJson& value) { (object.*Set)(ReadText(value, kSize - 1).c_str()); }};
}

template <auto Get, auto Set, int kCount>
constexpr auto Indexed(const char* name) {
  using T = typename Accessor<decltype(Get)>::Object;
  using V = typename Accessor<decltype(Get)>::Result;
  return Member<T>{name,
                   [](const T& object) {
                     return ValuesBy(
                         kCount, [&](int i) { return (object.*Get)(i); }, [](V v) { return ShowValue<V>(v); });
                   },
                   [](T& object, const DocumentJson& value) {
                     ReadElements(value, kCount, [&](int i, const DocumentJson& element) {
                       V read = (object.*Get)(i);
                       ReadInto(read, element);
                       (object.*Set)(i, read);
                     });
                   }};
}

template <auto Get, auto Set, int kCount, size_t kSize>
constexpr auto IndexedText(const char* name) {
  using T = typename Accessor<decltype(Get)>::Object;
  return Member<T>{name,
                   [](const T& object) {
                     return ValuesBy(
                         kCount, [&](int i) { return (object.*Get)(i); },
                         [](const char* text) { return TextValue(text, kSize); });
                   },
                   [](T& object, const DocumentJson& value) {
                     ReadElements(value, kCount, [&](int i, const DocumentJson& element) {
                       (object.*Set)(i, ReadText(element, kSize - 1).c_str());
                     });
                   }};
}

}  // namespace pipedb
