#pragma once
// Finding the command a person meant when the name given is none of them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pipedb {

// The edit distance (insertions, deletions, substitutions, and swaps of two
// neighbouring letters) between two names.
int NameDistance(std::string_view a, std::string_view b);

// The known name nearest to `given`, when it is near enough to be a likely
// slip (as git suggests one); nothing otherwise.
std::optional<std::string> NearestName(std::string_view given, const std::vector<std::string>& known);

}  // namespace pipedb
