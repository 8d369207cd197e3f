/*
 * Turns comma-separated text into a table keyed by column and then by record ID. Load fetches the
 * text through the supplied loader and passes it to Parse, which checks the header, fills in
 * defaults and adds the records one by one. The first problem is logged and ends the parse.
 */
#include "tables/CSVReader.h"

#include <utility>
#include <vector>

#include "runtime/core/Log.h"

namespace bingo {
namespace {

constexpr size_t kHeaderLine = 0;
constexpr size_t kDefaultLine = 2;
constexpr size_t kFirstRecordLine = 3;

// Yields one part more than there are separators, empty parts included: "a,,b" gives "a", "" and
// "b". The parts are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Carriage returns count as blanks, so lines ending in CR LF parse like plain ones.
std::string Trim(std::string_view value) {
    const char* blanks = " \t\r\n\v\f";
    const size_t first = value.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = value.find_last_not_of(blanks);
    return std::string(value.substr(first, last - first + 1));
}

// Quotes have no special meaning; a comma always separates two values.
std::vector<std::string> SplitValues(std::string_view line) {
    std::vector<std::string> values;
    for (std::string_view part : Split(line, ',')) values.push_back(Trim(part));
    return values;
}

// Returns false so that a failed check can log and leave in one statement.
bool Reject(const std::string& why) {
    rt::Log::Error("CSVReader: " + why);
    return false;
}

}  // namespace

CSVReader::CSVReader(TextLoader loader) : loader_(std::move(loader)) {}

// Records gather in a local table that is moved to out only at the end, so a rejected text leaves
// out empty.
bool CSVReader::Parse(std::string_view text, Table& out) {
    out.clear();
    const std::vector<std::string_view> lines = Split(text, '\n');
    // The names, the comment, the defaults and the ignored text after the last line feed.
    if (lines.size() < kFirstRecordLine + 1) return Reject("too few lines for a table");

    const std::vector<std::string> columns = SplitValues(lines[kHeaderLine]);
    const std::vector<std::string> defaults = SplitValues(lines[kDefaultLine]);
    // One past the last column stands for "no ID column found yet".
    size_t idColumn = columns.size();
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].empty()) return Reject("column " + std::to_string(c) + " has no name");
        for (size_t other = 0; other < c; ++other) {
            if (columns[other] == columns[c]) return Reject("column named twice: " + columns[c]);
        }
        if (columns[c] == "ID") idColumn = c;
    }
    if (idColumn == columns.size()) return Reject("no column named ID");
    if (defaults.size() > columns.size()) return Reject("more defaults than columns");

    Table table;
    // Creates each column up front, so a table without records still lists its columns.
    for (const std::string& column : columns) table[column];
    for (size_t l = kFirstRecordLine; l + 1 < lines.size(); ++l) {
        std::vector<std::string> values = SplitValues(lines[l]);
        if (values.size() > columns.size()) {
            return Reject("line " + std::to_string(l) + " has more values than columns");
        }
        // Pads a short line with empty values, which the defaults then fill.
        values.resize(columns.size());
        for (size_t c = 0; c < columns.size(); ++c) {
            if (values[c].empty() && c < defaults.size()) values[c] = defaults[c];
        }
        const std::string& id = values[idColumn];
        // Checked after the defaults, so a default in the ID column can supply the ID.
        if (id.empty()) return Reject("line " + std::to_string(l) + " has no ID");
        if (table[columns[idColumn]].count(id) != 0) {
            return Reject("line " + std::to_string(l) + " repeats the ID " + id);
        }
        for (size_t c = 0; c < columns.size(); ++c) table[columns[c]][id] = values[c];
    }
    out = std::move(table);
    return true;
}

bool CSVReader::Load(const std::string& cfgName, Table& out) const {
    const std::string path = "CSV/" + cfgName;
    // An empty loader counts as a missing resource; out is then left as it was, since Parse never
    // runs.
    std::optional<std::string> text = loader_ ? loader_(path) : std::nullopt;
    if (!text) return Reject("text resource not found: " + path);
    return Parse(*text, out);
}

}  // namespace bingo
