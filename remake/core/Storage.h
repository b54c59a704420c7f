#pragma once
// Members of the save record MySave::Instance read and written by their names. The name is looked
// up when the call runs, on the record Instance holds at that moment, through the record's own
// field list (the one the JSON layers walk), so no table repeats the names.
//
// A key that names no member of that type is a programming error: std::invalid_argument naming it.

#include <string>
#include <string_view>

#include "platform/arch/Architecture.h"

namespace Tindrel1EX {

class IStorage : public platform::arch::IUtility {
public:
    virtual void SaveToMySave(std::string_view key, int value) = 0;
    virtual void SaveToMySave(std::string_view key, double value) = 0;
    virtual void SaveToMySave(std::string_view key, bool value) = 0;
    virtual void SaveToMySave(std::string_view key, const std::string& value) = 0;
    // The member's current value; defaultValue only picks the type.
    virtual int LoadFromMySave(std::string_view key, int defaultValue) = 0;
    virtual double LoadFromMySave(std::string_view key, double defaultValue) = 0;
    virtual bool LoadFromMySave(std::string_view key, bool defaultValue) = 0;
    virtual std::string LoadFromMySave(std::string_view key, const std::string& defaultValue) = 0;
};

class Storage : public IStorage {
public:
    void SaveToMySave(std::string_view key, int value) override;
    void SaveToMySave(std::string_view key, double value) override;
    void SaveToMySave(std::string_view key, bool value) override;
    void SaveToMySave(std::string_view key, const std::string& value) override;
    int LoadFromMySave(std::string_view key, int defaultValue) override;
    double LoadFromMySave(std::string_view key, double defaultValue) override;
    bool LoadFromMySave(std::string_view key, bool defaultValue) override;
    std::string LoadFromMySave(std::string_view key, const std::string& defaultValue) override;
};

}  // namespace Tindrel1EX
