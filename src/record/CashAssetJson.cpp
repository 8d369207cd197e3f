/*
 * Turns a wallet into compact JSON text and back. Serialize writes the known members in a fixed
 * order, leaves out optional ones that are empty, and appends the unknown members last. Parse runs
 * a table of named readers over the document, lets absent members keep a blank wallet's values,
 * and refuses the whole text at the first known member that does not fit. Names outside the table
 * are kept as text for the next Serialize, so the table and the member list in Serialize have to
 * stay in step.
 */
#include "record/CashAssetJson.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "record/DateTimeText.h"
#include "runtime/core/StrictJson.h"

namespace bingo {
namespace {

using Json = nlohmann::ordered_json;

// A member's reader: takes the JSON value, stores it in the record, or explains why not.
using MemberReader = std::function<bool(const Json&, CashAsset&, std::string*)>;

// Only a whole number without a sign passes: -1 is held as a signed integer and 5.0 as a
// floating-point number, so both are refused rather than converted.
bool ReadUInt64(const Json& value, uint64_t& out) {
    if (!value.is_number_unsigned()) return false;
    out = value.get<uint64_t>();
    return true;
}

bool ReadInt32(const Json& value, int32_t& out) {
    if (value.is_number_unsigned()) {
        // Unsigned numbers are tested at their full width first. Read straight into int64_t,
        // 18446744073709551615 would turn into -1 and pass the range test below; here it is
        // refused, as is 2147483648, one above the largest int32_t.
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(number);
        return true;
    }
    // What is left to accept is a negative integer; fractions, texts and other kinds stop here.
    if (!value.is_number_integer()) return false;
    const auto number = value.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    out = static_cast<int32_t>(number);
    return true;
}

template <class Element>
bool ReadArray(const Json& value, std::vector<Element>& out,
               const std::function<bool(const Json&, Element&)>& readElement) {
    if (!value.is_array()) return false;
    // Elements are gathered in a local vector and moved out only when the last one has been read,
    // so a bad element leaves out untouched. The length is not checked: an empty array is
    // accepted, and CashAssetCheck later pads arrays that are shorter than the stages.
    std::vector<Element> elements(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        Element element{};
        if (!readElement(value[i], element)) return false;
        elements[i] = std::move(element);
    }
    out = std::move(elements);
    return true;
}

bool ReadPuzzleEntry(const Json& value, std::optional<std::string>& out) {
    if (value.is_null()) {
        // Null and "" stay distinct in the record, so Serialize can write each back as it was
        // read.
        out.reset();
        return true;
    }
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

constexpr size_t kGoalsPerPeriod = 7;

// ReadGoalPeriod accepts exactly seven marks, so a period with its EndYear set must hold seven in
// Paid when it is saved; with any other count the next Parse would refuse the whole wallet.
Json GoalPeriodJson(const CashAsset::GoalPeriod& period) {
    Json paid = Json::array();
    for (const bool flag : period.Paid) paid.push_back(flag);
    return Json{{"EndDayOfYear", period.EndDayOfYear},
                {"EndYear", period.EndYear},
                {"Paid", std::move(paid)},
                {"AllPaid", period.AllPaid}};
}

// A period's last day (a day of the year 1..366 of a year from 1) and its seven paid marks.
bool ReadGoalPeriod(const Json& value, CashAsset::GoalPeriod& out) {
    // Exactly the four members looked up below may be present. A fifth one refuses the period,
    // since unknown members are kept only at the top level of the document.
    if (!value.is_object() || value.size() != 4) return false;
    CashAsset::GoalPeriod period;
    const auto day = value.find("EndDayOfYear"), year = value.find("EndYear"),
               paid = value.find("Paid"), all = value.find("AllPaid");
    if (day == value.end() || year == value.end() || paid == value.end() || all == value.end()) {
        return false;
    }
    // Year 0 is refused because it marks a period that is not kept, and Serialize leaves such a
    // period out. Day 366 is accepted for any year, leap or not.
    if (!ReadInt32(*day, period.EndDayOfYear) || !ReadInt32(*year, period.EndYear) ||
        period.EndDayOfYear < 1 || period.EndDayOfYear > 366 || period.EndYear < 1) {
        return false;
    }
    if (!paid->is_array() || paid->size() != kGoalsPerPeriod || !all->is_boolean()) return false;
    // The marks are appended to a fresh period whose Paid starts empty, so the size test above
    // guarantees seven of them at the end.
    for (const auto& flag : *paid) {
        if (!flag.is_boolean()) return false;
        period.Paid.push_back(flag.get<bool>());
    }
    period.AllPaid = all->get<bool>();
    out = std::move(period);
    return true;
}

}  // namespace

std::string CashAssetJson::Serialize(const CashAsset& wallet) {
    Json puzzles = Json::array();
    // Each position stands for a stage, so a stage without a value is written as null rather than
    // left out, which would shift the later stages.
    for (const auto& entry : wallet.PuzzleCardData) {
        puzzles.push_back(entry ? Json(*entry) : Json(nullptr));
    }
    Json awarded = Json::array();
    for (const bool flag : wallet.PuzzleCardAwardYet) awarded.push_back(flag);

    Json document = Json::object();
    document["PuzzleCardData"] = std::move(puzzles);
    document["PuzzleCardAwardYet"] = std::move(awarded);
    document["jackpotCurrentAward"] = wallet.jackpotCurrentAward;
    document["jackpotCountDownCounter"] = wallet.jackpotCountDownCounter;
    document["Coin"] = wallet.Coin();
    document["Chips"] = wallet.Chips();
    document["Keys"] = wallet.Keys();
    document["HeadIndex"] = wallet.HeadIndex();
    document["CustomHeadNum"] = wallet.CustomHeadNum();
    document["GoldenEggCoin"] = wallet.GoldenEggCoin();
    document["GoldenEggChips"] = wallet.GoldenEggChips();
    document["Today_PlayRoundsOfBingo"] = wallet.Today_PlayRoundsOfBingo();
    document["Today_DaubTiles"] = wallet.Today_DaubTiles();
    document["Today_UsePowerups"] = wallet.Today_UsePowerups();
    document["Today_PlayRoundsOfJackpotStages"] = wallet.Today_PlayRoundsOfJackpotStages();
    document["Today_GetSingleBingos"] = wallet.Today_GetSingleBingos();
    document["Today_GetDoubleBingos"] = wallet.Today_GetDoubleBingos();
    document["Today_GetTripleBingos"] = wallet.Today_GetTripleBingos();
    document["Week_PlayRoundsOfBingo"] = wallet.Week_PlayRoundsOfBingo();
    document["Week_DaubTiles"] = wallet.Week_DaubTiles();
    document["Week_UsePowerups"] = wallet.Week_UsePowerups();
    document["Week_PlayRoundsOfJackpotStages"] = wallet.Week_PlayRoundsOfJackpotStages();
    document["Week_GetSingleBingos"] = wallet.Week_GetSingleBingos();
    document["Week_GetDoubleBingos"] = wallet.Week_GetDoubleBingos();
    document["Week_GetTripleBingos"] = wallet.Week_GetTripleBingos();
    document["Level"] = wallet.Level;
    document["UpgradeProcess"] = wallet.UpgradeProcess;
    // From here on members are written only when they hold something. An absent member leaves the
    // blank wallet's value in Parse, so leaving it out loses nothing.
    if (!wallet.OwedPurchases.empty()) document["OwedPurchases"] = wallet.OwedPurchases;
    // EndYear 0 means that the period is not kept. Writing it would produce a member that
    // ReadGoalPeriod refuses.
    if (wallet.DailyGoals.EndYear != 0) document["DailyGoals"] = GoalPeriodJson(wallet.DailyGoals);
    if (wallet.WeeklyGoals.EndYear != 0) {
        document["WeeklyGoals"] = GoalPeriodJson(wallet.WeeklyGoals);
    }
    if (!wallet.FreeBonusNext.empty()) document["FreeBonusNext"] = wallet.FreeBonusNext;
    if (!wallet.FreeBonusSince.empty()) document["FreeBonusSince"] = wallet.FreeBonusSince;
    if (!wallet.CreditedOrders.Empty()) document["CreditedOrders"] = wallet.CreditedOrders.Orders();
    // What a newer game wrote goes back as it came (it read back as valid JSON).
    for (const auto& [name, text] : wallet.UnknownMembers) {
        // Assigning by name would replace a member already written above. That does not happen
        // with what Parse collected, because it keeps only names missing from its reader table.
        // The last argument turns exceptions off, so unreadable text would give a discarded value
        // instead of a throw.
        document[name] = Json::parse(text, nullptr, false);
    }
    // Text that is not UTF-8 cannot come from the game; replacing it keeps the save going.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<CashAssetJson::Parsed> CashAssetJson::Parse(std::string_view text,
                                                          std::string* whyNot) {
    // Every refusal leaves through here, so whyNot may be null and is written only on failure.
    auto fail = [&](std::string reason) -> std::optional<Parsed> {
        if (whyNot) *whyNot = std::move(reason);
        return std::nullopt;
    };
    std::string reason;
    const auto document = rt::ParseStrictJson<Json>(text, &reason);
    if (!document) return fail(reason);
    // The JSON text null is a success without a wallet handed over, which callers can tell apart
    // from the nullopt of a refusal.
    if (document->is_null()) return Parsed{};
    if (!document->is_object()) return fail("the wallet is not a JSON object");

    // These makers build one reader for each kind of member. The returned reader holds its own
    // copy of the member pointer, as it runs after the maker has returned. It writes to the field
    // directly and not through the setter, so loading sends no change messages.
    auto uint64Member = [](uint64_t CashAsset::*field) -> MemberReader {
        return [field](const Json& value, CashAsset& wallet, std::string* why) {
            if (ReadUInt64(value, wallet.*field)) return true;
            *why = "is not a non-negative 64-bit integer";
            return false;
        };
    };
    // Takes a function that finds the field instead of a member pointer, because the goal counters
    // sit one level deeper, inside today_ and week_, where a single member pointer cannot reach.
    auto int32Member = [](auto fieldOf) -> MemberReader {
        return [fieldOf](const Json& value, CashAsset& wallet, std::string* why) {
            if (ReadInt32(value, fieldOf(wallet))) return true;
            *why = "is not a 32-bit integer";
            return false;
        };
    };
    // The value is stored before its sign is tested. A refused -1 does no harm, because the wallet
    // being filled is dropped when a reader fails.
    auto ladderMember = [](int32_t CashAsset::*field) -> MemberReader {
        return [field](const Json& value, CashAsset& wallet, std::string* why) {
            if (ReadInt32(value, wallet.*field) && wallet.*field >= 0) return true;
            *why = "is not a non-negative 32-bit integer";
            return false;
        };
    };
    // ReadArray deduces its element type from this parameter too, so it needs a real
    // std::function; passing the plain function name would not compile.
    const std::function<bool(const Json&, uint64_t&)> readCounter = ReadUInt64;
    auto counterArray = [&](std::vector<uint64_t> CashAsset::*field) -> MemberReader {
        return [field, readCounter](const Json& value, CashAsset& wallet, std::string* why) {
            if (ReadArray(value, wallet.*field, readCounter)) return true;
            *why = "is not an array of non-negative 64-bit integers";
            return false;
        };
    };
    auto goalPeriod = [](CashAsset::GoalPeriod CashAsset::*field) -> MemberReader {
        return [field](const Json& value, CashAsset& wallet, std::string* why) {
            if (ReadGoalPeriod(value, wallet.*field)) return true;
            *why = "is not a goal period (its last day and seven paid marks)";
            return false;
        };
    };
    // Keeps the original text once it has parsed, not the parsed moment, so the next save writes
    // the same characters.
    auto moment = [](std::string CashAsset::*field) -> MemberReader {
        return [field](const Json& value, CashAsset& wallet, std::string* why) {
            if (value.is_string() && DateTimeText::ParseRoundTrip(value.get<std::string>())) {
                wallet.*field = value.get<std::string>();
                return true;
            }
            *why = "is not a round-trip date text";
            return false;
        };
    };
    using C = CashAsset;
    // This table also decides which names count as known. A member that Serialize writes but that
    // has no row here would be collected as unknown, and on the next save its old text would
    // overwrite the live value. Rows run in this order, so with several bad members the first
    // row's reason is the one reported.
    const std::vector<std::pair<std::string_view, MemberReader>> readers = {
        {"PuzzleCardData",
         [](const Json& value, C& wallet, std::string* why) {
             const std::function<bool(const Json&, std::optional<std::string>&)> entry =
                 ReadPuzzleEntry;
             if (ReadArray(value, wallet.PuzzleCardData, entry)) return true;
             *why = "is not an array of texts";
             return false;
         }},
        {"PuzzleCardAwardYet",
         [](const Json& value, C& wallet, std::string* why) {
             if (!value.is_array()) {
                 *why = "is not an array of true/false";
                 return false;
             }
             // The flags are collected aside, so a wrong element part way through leaves the
             // wallet's own array alone.
             std::vector<bool> flags;
             for (const auto& flag : value) {
                 if (!flag.is_boolean()) {
                     *why = "is not an array of true/false";
                     return false;
                 }
                 flags.push_back(flag.get<bool>());
             }
             wallet.PuzzleCardAwardYet = std::move(flags);
             return true;
         }},
        {"jackpotCurrentAward", counterArray(&C::jackpotCurrentAward)},
        {"jackpotCountDownCounter", counterArray(&C::jackpotCountDownCounter)},
        {"Coin", uint64Member(&C::m_uiCoin)},
        {"Chips", uint64Member(&C::m_uiChips)},
        {"Keys", uint64Member(&C::m_uiKeys)},
        {"HeadIndex", int32Member([](C& w) -> int32_t& { return w.m_iHeadIndex; })},
        {"CustomHeadNum", int32Member([](C& w) -> int32_t& { return w.m_iCustomHeadNum; })},
        {"GoldenEggCoin", int32Member([](C& w) -> int32_t& { return w.goldenEggCoin_; })},
        {"GoldenEggChips", int32Member([](C& w) -> int32_t& { return w.goldenEggChips_; })},
        {"Today_PlayRoundsOfBingo",
         int32Member([](C& w) -> int32_t& { return w.today_.playRoundsOfBingo; })},
        {"Today_DaubTiles", int32Member([](C& w) -> int32_t& { return w.today_.daubTiles; })},
        {"Today_UsePowerups", int32Member([](C& w) -> int32_t& { return w.today_.usePowerups; })},
        {"Today_PlayRoundsOfJackpotStages",
         int32Member([](C& w) -> int32_t& { return w.today_.playRoundsOfJackpotStages; })},
        {"Today_GetSingleBingos",
         int32Member([](C& w) -> int32_t& { return w.today_.getSingleBingos; })},
        {"Today_GetDoubleBingos",
         int32Member([](C& w) -> int32_t& { return w.today_.getDoubleBingos; })},
        {"Today_GetTripleBingos",
         int32Member([](C& w) -> int32_t& { return w.today_.getTripleBingos; })},
        {"Week_PlayRoundsOfBingo",
         int32Member([](C& w) -> int32_t& { return w.week_.playRoundsOfBingo; })},
        {"Week_DaubTiles", int32Member([](C& w) -> int32_t& { return w.week_.daubTiles; })},
        {"Week_UsePowerups", int32Member([](C& w) -> int32_t& { return w.week_.usePowerups; })},
        {"Week_PlayRoundsOfJackpotStages",
         int32Member([](C& w) -> int32_t& { return w.week_.playRoundsOfJackpotStages; })},
        {"Week_GetSingleBingos",
         int32Member([](C& w) -> int32_t& { return w.week_.getSingleBingos; })},
        {"Week_GetDoubleBingos",
         int32Member([](C& w) -> int32_t& { return w.week_.getDoubleBingos; })},
        {"Week_GetTripleBingos",
         int32Member([](C& w) -> int32_t& { return w.week_.getTripleBingos; })},
        {"Level", ladderMember(&C::Level)},
        {"UpgradeProcess", ladderMember(&C::UpgradeProcess)},
        {"OwedPurchases",
         [](const Json& value, C& wallet, std::string* why) {
             *why = "is not an object of counts from 0 to 2147483647";
             // The reason is set ahead of the checks so that each early return carries it. After a
             // success it is simply left over, since the caller reads it only on failure.
             if (!value.is_object()) return false;
             std::map<std::string, int32_t> owed;
             for (const auto& [product, count] : value.items()) {
                 int32_t number = 0;
                 // A count of 0 is accepted and kept as an entry; -1 and 2147483648 are both
                 // refused.
                 if (!ReadInt32(count, number) || number < 0) return false;
                 owed[product] = number;
             }
             wallet.OwedPurchases = std::move(owed);
             return true;
         }},
        {"DailyGoals", goalPeriod(&C::DailyGoals)},
        {"WeeklyGoals", goalPeriod(&C::WeeklyGoals)},
        {"FreeBonusNext", moment(&C::FreeBonusNext)},
        {"FreeBonusSince", moment(&C::FreeBonusSince)},
        {"CreditedOrders",
         [](const Json& value, C& wallet, std::string* why) {
             *why = "is not an array of order ids";
             if (!value.is_array()) return false;
             std::vector<std::string> orders;
             for (const auto& order : value) {
                 // One text that is not an order id refuses the member, and with it the whole
                 // wallet, instead of being dropped. Otherwise the ledger would lose an entry and
                 // that order could be credited again.
                 if (!order.is_string() || !OrderLedger::IsOrderId(order.get<std::string>())) {
                     return false;
                 }
                 orders.push_back(order.get<std::string>());
             }
             wallet.CreditedOrders = OrderLedger(std::move(orders));
             return true;
         }},
    };

    // Starts as a blank record and is handed out only at the end, so a refusal never exposes a
    // half-filled wallet.
    CashAsset wallet;
    for (const auto& [name, read] : readers) {
        const auto found = document->find(std::string(name));
        // An older file without this member is still good: Level, for example, stays 0 when it is
        // absent.
        if (found == document->end()) continue;
        if (!read(*found, wallet, &reason)) {
            return fail("the member \"" + std::string(name) + "\" " + reason);
        }
    }
    // A second pass over the document, in the file's own order, picks up what the table did not
    // claim. With a file holding "Coin" and "Extra", the first pass reads "Coin" and this one
    // stores "Extra" with its value as text.
    for (const auto& member : document->items()) {
        const std::string& name = member.key();
        const bool known = std::any_of(readers.begin(), readers.end(), [&name](const auto& reader) {
            return reader.first == name;
        });
        if (!known) {
            // The value is kept as compact text, whatever its kind, and Serialize parses it again.
            // The replace handler keeps dump from throwing on bytes that are not UTF-8.
            wallet.UnknownMembers.emplace_back(
                name, member.value().dump(-1, ' ', false, Json::error_handler_t::replace));
        }
    }
    // The values have the right types but may still be out of range for the game, such as a
    // balance over the cap; CashAssetCheck::Correct deals with those.
    return Parsed{std::move(wallet)};
}

}  // namespace bingo
