// Records every message of one type, as "info=value" lines, while it lives.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "common/MessageCenter.h"

namespace recordtest {

// Listens from construction to destruction. The handler captures this, so a copied log would still
// write to the first object; deleting the copy also rules out moving.
class MessageLog {
  public:
    explicit MessageLog(std::string type) : type_(std::move(type)) {
        handler_ = bingo::DelMessageDelivery([this](const bingo::KeyValuesUpdate& kv) {
            // A value that is not text is recorded as "?".
            const auto* text = std::get_if<std::string>(&kv.Values());
            lines.push_back(kv.Key() + "=" + (text ? *text : std::string("?")));
        });
        bingo::MessageCenter::AddMsgListener(type_, handler_);
    }
    ~MessageLog() { bingo::MessageCenter::RemoveMsgListener(type_, handler_); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    std::vector<std::string> lines;

  private:
    std::string type_;
    // Kept so that the destructor can remove the same handler it added.
    bingo::DelMessageDelivery handler_;
};

}  // namespace recordtest
