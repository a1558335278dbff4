#pragma once
// The shape every content table shares: one instance per table, created (and
// loaded) on first use of Inst(); typed records by row key in file order.
// A table class names its sheet (XLXS_NAME), sets its path in its
// constructor and builds one record per row in AddToDoOther.
#include <memory>
#include <string>

#include "data/table/CgDataBase.h"
#include "engine/Log.h"

template <class TTable, class TData>
class CgTable : public CgDataBase {
public:
    using Record = TData;
    using Records = OrderedMap<std::string, std::shared_ptr<TData>>;

    // Never destroyed; Reset or ReLoad rebuild the records in place.
    static TTable& Inst() {
        static TTable* inst = new TTable();
        return *inst;
    }

    Records& AllDataCsBases() { return allDataCsBases; }
    // The record of a row key, or null.
    std::shared_ptr<TData> GetDataCs(const std::string& key) const {
        const auto* found = allDataCsBases.find(key);
        return found ? *found : nullptr;
    }
    // Outdated: the typed records replace the raw rows.
    const JsonData* GetData(const std::string&) override {
        engine::Log::Info("the method is overdue");
        return nullptr;
    }

protected:
    void InitStart() override { allDataCsBases.clear(); }
    void InitEnd() override { ClearAllDatas(); }
    // A record already built for the key stays.
    void AddRecord(const std::string& key, std::shared_ptr<TData> record) {
        allDataCsBases.try_emplace(key, std::move(record));
    }

    Records allDataCsBases;
};
