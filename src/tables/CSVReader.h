// Builds a table from a comma-separated text asset. Line 0 names the columns, line 1 is a
// comment, line 2 holds each column's default, lines 3 and on are records; the text after the
// final line feed is ignored. An empty value takes its column's default.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bingo {

class CSVReader {
  public:
    // Column name -> (the record's "ID" value -> the record's value in that column).
    using Table = std::map<std::string, std::map<std::string, std::string>>;
    // Reads a text resource by path; nullopt when it does not exist.
    using TextLoader = std::function<std::optional<std::string>(const std::string& path)>;

    explicit CSVReader(TextLoader loader = {});

    // Parses a table text into out; false, with the reason logged, when it is malformed.
    static bool Parse(std::string_view text, Table& out);
    // Loads the text resource "CSV/" + cfgName and parses it.
    bool Load(const std::string& cfgName, Table& out) const;

  private:
    TextLoader loader_;
};

}  // namespace bingo
