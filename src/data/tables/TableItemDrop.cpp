/*
 * Builds ItemDropData records from sheet rows and converts them to and from JSON. Each record has
 * an id and ten numbered groups of item, count and per, held as separate fields instead of an
 * array. AddToDoOther reads the prefixed sheet columns, while ToJson and LoadFromJson share the
 * plain field names. A group added or renamed has to be changed in the class, the row reader,
 * Clone and both JSON methods, or its values are lost on one of those paths.
 */
#include "data/tables/TableItemDrop.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

// The std::string makes the + a concatenation; the result is the table path followed directly by
// "itemDrop", with no separator added here.
TableItemDrop::TableItemDrop() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

// A null row gives no record. Any other value gives one, even if no column is found, with all its
// numbers 0.
void TableItemDrop::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<ItemDropData>();
    obj->id = UtilsJson::GetIntFromKey(jd, "int_id");
    // The number in the column name ties the three values of a group together: int_item1,
    // int_count1 and int_per1 fill group 1. A group whose columns are missing stays 0, and later
    // groups do not move up to fill the gap.
    obj->item1 = UtilsJson::GetIntFromKey(jd, "int_item1");
    obj->count1 = UtilsJson::GetIntFromKey(jd, "int_count1");
    obj->per1 = UtilsJson::GetIntFromKey(jd, "int_per1");
    obj->item2 = UtilsJson::GetIntFromKey(jd, "int_item2");
    obj->count2 = UtilsJson::GetIntFromKey(jd, "int_count2");
    obj->per2 = UtilsJson::GetIntFromKey(jd, "int_per2");
    obj->item3 = UtilsJson::GetIntFromKey(jd, "int_item3");
    obj->count3 = UtilsJson::GetIntFromKey(jd, "int_count3");
    obj->per3 = UtilsJson::GetIntFromKey(jd, "int_per3");
    obj->item4 = UtilsJson::GetIntFromKey(jd, "int_item4");
    obj->count4 = UtilsJson::GetIntFromKey(jd, "int_count4");
    obj->per4 = UtilsJson::GetIntFromKey(jd, "int_per4");
    obj->item5 = UtilsJson::GetIntFromKey(jd, "int_item5");
    obj->count5 = UtilsJson::GetIntFromKey(jd, "int_count5");
    obj->per5 = UtilsJson::GetIntFromKey(jd, "int_per5");
    obj->item6 = UtilsJson::GetIntFromKey(jd, "int_item6");
    obj->count6 = UtilsJson::GetIntFromKey(jd, "int_count6");
    obj->per6 = UtilsJson::GetIntFromKey(jd, "int_per6");
    obj->item7 = UtilsJson::GetIntFromKey(jd, "int_item7");
    obj->count7 = UtilsJson::GetIntFromKey(jd, "int_count7");
    obj->per7 = UtilsJson::GetIntFromKey(jd, "int_per7");
    obj->item8 = UtilsJson::GetIntFromKey(jd, "int_item8");
    obj->count8 = UtilsJson::GetIntFromKey(jd, "int_count8");
    obj->per8 = UtilsJson::GetIntFromKey(jd, "int_per8");
    obj->item9 = UtilsJson::GetIntFromKey(jd, "int_item9");
    obj->count9 = UtilsJson::GetIntFromKey(jd, "int_count9");
    obj->per9 = UtilsJson::GetIntFromKey(jd, "int_per9");
    obj->item10 = UtilsJson::GetIntFromKey(jd, "int_item10");
    obj->count10 = UtilsJson::GetIntFromKey(jd, "int_count10");
    obj->per10 = UtilsJson::GetIntFromKey(jd, "int_per10");
    // The record is handed over once it is complete; after the move `obj` is empty and must not be
    // used.
    AddRecord(key, std::move(obj));
}

// Copies field by field into a new record that the caller can change without touching this one. A
// field left out here would be 0 in the copy, with no compile error.
std::shared_ptr<ItemDropData> ItemDropData::Clone() const {
    auto temp = std::make_shared<ItemDropData>();
    temp->id = id;
    temp->item1 = item1;
    temp->count1 = count1;
    temp->per1 = per1;
    temp->item2 = item2;
    temp->count2 = count2;
    temp->per2 = per2;
    temp->item3 = item3;
    temp->count3 = count3;
    temp->per3 = per3;
    temp->item4 = item4;
    temp->count4 = count4;
    temp->per4 = per4;
    temp->item5 = item5;
    temp->count5 = count5;
    temp->per5 = per5;
    temp->item6 = item6;
    temp->count6 = count6;
    temp->per6 = per6;
    temp->item7 = item7;
    temp->count7 = count7;
    temp->per7 = per7;
    temp->item8 = item8;
    temp->count8 = count8;
    temp->per8 = per8;
    temp->item9 = item9;
    temp->count9 = count9;
    temp->per9 = per9;
    temp->item10 = item10;
    temp->count10 = count10;
    temp->per10 = per10;
    return temp;
}

// Writes all ten groups, including those that are 0, so the text always has the same 31 members.
std::string ItemDropData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["id"] = id;
    jd["item1"] = item1;
    jd["count1"] = count1;
    jd["per1"] = per1;
    jd["item2"] = item2;
    jd["count2"] = count2;
    jd["per2"] = per2;
    jd["item3"] = item3;
    jd["count3"] = count3;
    jd["per3"] = per3;
    jd["item4"] = item4;
    jd["count4"] = count4;
    jd["per4"] = per4;
    jd["item5"] = item5;
    jd["count5"] = count5;
    jd["per5"] = per5;
    jd["item6"] = item6;
    jd["count6"] = count6;
    jd["per6"] = per6;
    jd["item7"] = item7;
    jd["count7"] = count7;
    jd["per7"] = per7;
    jd["item8"] = item8;
    jd["count8"] = count8;
    jd["per8"] = per8;
    jd["item9"] = item9;
    jd["count9"] = count9;
    jd["per9"] = per9;
    jd["item10"] = item10;
    jd["count10"] = count10;
    jd["per10"] = per10;
    return JsonText::Dump(jd);
}

// The reverse of ToJson. Every field is assigned, so loading into a used record leaves no old
// values: if `jd` has only "id" and "item1", the other 29 fields become 0.
void ItemDropData::LoadFromJson(const JsonData& jd) {
    id = UtilsJson::GetIntFromKey(jd, "id");
    item1 = UtilsJson::GetIntFromKey(jd, "item1");
    count1 = UtilsJson::GetIntFromKey(jd, "count1");
    per1 = UtilsJson::GetIntFromKey(jd, "per1");
    item2 = UtilsJson::GetIntFromKey(jd, "item2");
    count2 = UtilsJson::GetIntFromKey(jd, "count2");
    per2 = UtilsJson::GetIntFromKey(jd, "per2");
    item3 = UtilsJson::GetIntFromKey(jd, "item3");
    count3 = UtilsJson::GetIntFromKey(jd, "count3");
    per3 = UtilsJson::GetIntFromKey(jd, "per3");
    item4 = UtilsJson::GetIntFromKey(jd, "item4");
    count4 = UtilsJson::GetIntFromKey(jd, "count4");
    per4 = UtilsJson::GetIntFromKey(jd, "per4");
    item5 = UtilsJson::GetIntFromKey(jd, "item5");
    count5 = UtilsJson::GetIntFromKey(jd, "count5");
    per5 = UtilsJson::GetIntFromKey(jd, "per5");
    item6 = UtilsJson::GetIntFromKey(jd, "item6");
    count6 = UtilsJson::GetIntFromKey(jd, "count6");
    per6 = UtilsJson::GetIntFromKey(jd, "per6");
    item7 = UtilsJson::GetIntFromKey(jd, "item7");
    count7 = UtilsJson::GetIntFromKey(jd, "count7");
    per7 = UtilsJson::GetIntFromKey(jd, "per7");
    item8 = UtilsJson::GetIntFromKey(jd, "item8");
    count8 = UtilsJson::GetIntFromKey(jd, "count8");
    per8 = UtilsJson::GetIntFromKey(jd, "per8");
    item9 = UtilsJson::GetIntFromKey(jd, "item9");
    count9 = UtilsJson::GetIntFromKey(jd, "count9");
    per9 = UtilsJson::GetIntFromKey(jd, "per9");
    item10 = UtilsJson::GetIntFromKey(jd, "item10");
    count10 = UtilsJson::GetIntFromKey(jd, "count10");
    per10 = UtilsJson::GetIntFromKey(jd, "per10");
}
