#pragma once
// Two fixed paths that a product may change by replacing the driver.
#include <memory>
#include <string>

class TableExtendsDriver {
public:
    virtual ~TableExtendsDriver() = default;
    virtual std::string Item_Path() const { return "Resources/table/item"; }
    // The message box's object template.
    virtual std::string MsgBox_Path() const { return "UI/MessageBox"; }
};

class TableExtends {
public:
    // Created on first use.
    static TableExtendsDriver& driver();
    // Null puts the default driver back.
    static void SetDriver(std::unique_ptr<TableExtendsDriver> replacement);

private:
    static std::unique_ptr<TableExtendsDriver>& Slot();
};
