#pragma once
// One ordered record of the calls that several fakes receive, so a test can
// assert the order a behaviour prescribes across seams.
#include <algorithm>
#include <string>
#include <vector>

struct CallLog {
  std::vector<std::string> calls;
  void Add(std::string call) { calls.push_back(std::move(call)); }
  long Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
  // The calls that start with `prefix`, in order.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& c : calls) {
      if (c.rfind(prefix, 0) == 0) found.push_back(c);
    }
    return found;
  }
};
