// Keeps every message of one type while it lives, as "info=value" text: a pair reads "x,y".
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "common/MessageCenter.h"

namespace enginetest {

class MessageCapture {
  public:
    explicit MessageCapture(std::string type) : type_(std::move(type)) {
        // The handler captures this, so the object must stay at its address while it is
        // registered.
        handler_ = bingo::DelMessageDelivery([this](const bingo::KeyValuesUpdate& kv) {
            lines.push_back(kv.Key() + "=" + Text(kv.Values()));
        });
        bingo::MessageCenter::AddMsgListener(type_, handler_);
    }
    // Unregisters with the same type and handler as were added, before the members the handler
    // uses are destroyed.
    ~MessageCapture() { bingo::MessageCenter::RemoveMsgListener(type_, handler_); }
    // A copy's handler would still write to the original's lines.
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    std::vector<std::string> lines;

  private:
    static std::string Text(const bingo::MessageValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        if (const auto* pair = std::get_if<bingo::FloatPair>(&value)) {
            // The casts drop the fraction, so a pair of 2.9 and 3 reads "2,3".
            return std::to_string(static_cast<int>(pair->x)) + "," +
                   std::to_string(static_cast<int>(pair->y));
        }
        return "?";
    }

    std::string type_;
    bingo::DelMessageDelivery handler_;
};

}  // namespace enginetest
