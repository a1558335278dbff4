/*
 * Turns tutorial steps into JSON and back. Parse picks the class from courseType, then lets that
 * object read its own fields; DragCourseCmd adds its destination to the fields of the base.
 */
#include "guide/CourseCmd.h"

#include "data/table/UtilsJson.h"
#include "guide/UICourse.h"

std::string ICourseCmd::SavePath() const { return SaveDataPath("ICourseCmd"); }

JsonData ICourseCmd::ToJson() const {
    JsonData jd = JsonData::object();
    jd["courseType"] = courseType;
    // Empty strings are left out; loading gives "" for a missing key, so the round trip keeps
    // them.
    if (!targetPath.empty()) jd["targetPath"] = targetPath;
    if (!tip.empty()) jd["tip"] = tip;
    jd["courseId"] = courseId;
    return jd;
}

void ICourseCmd::LoadFromJson(const JsonData& jd) {
    courseType = UtilsJson::GetIntFromKey(jd, "courseType", 0);
    targetPath = UtilsJson::GetStringFromKey(jd, "targetPath", "");
    tip = UtilsJson::GetStringFromKey(jd, "tip", "");
    courseId = UtilsJson::GetIntFromKey(jd, "courseId", 0);
}

JsonData DragCourseCmd::ToJson() const {
    JsonData jd = ICourseCmd::ToJson();
    if (!toPath.empty()) jd["toPath"] = toPath;
    // Stored as one string and written even when it is zero.
    jd["toPos"] = UtilsJson::GetVector3String(toPos);
    return jd;
}

void DragCourseCmd::LoadFromJson(const JsonData& jd) {
    ICourseCmd::LoadFromJson(jd);
    toPath = UtilsJson::GetStringFromKey(jd, "toPath", "");
    toPos = UtilsJson::GetVector3FromKey(jd, "toPos");
}

std::shared_ptr<ICourseCmd> CourseCmdManager::Parse(std::string_view text) {
    return Parse(UtilsJson::StringToJson(text));
}

std::shared_ptr<ICourseCmd> CourseCmdManager::Parse(const JsonData& json) {
    if (!json.is_object()) return nullptr;
    std::shared_ptr<ICourseCmd> cmd;
    // A missing courseType counts as 0.
    switch (static_cast<UICourse::CourseType>(UtilsJson::GetIntFromKey(json, "courseType", 0))) {
        case UICourse::CourseType::Tip: cmd = std::make_shared<TipCourseCmd>(); break;
        case UICourse::CourseType::Drag: cmd = std::make_shared<DragCourseCmd>(); break;
        case UICourse::CourseType::Click: cmd = std::make_shared<ClickCourseCmd>(); break;
        default: return nullptr;
    }
    // Load calls the virtual LoadFromJson, so a drag command also reads toPath and toPos through
    // the base pointer.
    cmd->Load(json);
    return cmd;
}
