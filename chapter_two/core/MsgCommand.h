#pragma once
// The message command through which every chapter-two class posts a line to the on-screen log.
//
// Execute(s) hands the text to T2MSGManager::AddMsg exactly as given: texts that carry names
// from the data tables must never fail on a brace, and the chapter's own texts hold none.
// Without a live log the line goes to the debug log.

#include <string>

namespace tindrel2 {

class ICommandS1 {
public:
    virtual ~ICommandS1() = default;
    virtual void Execute(const std::string& s) const = 0;
};

class MsgCommand final : public ICommandS1 {
public:
    void Execute(const std::string& s) const override;
};

}  // namespace tindrel2
