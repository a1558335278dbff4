#pragma once
// Course commands: one tutorial step as data (JSON), saved and loaded like
// the other small save records.
//   {"courseType": 2, "targetPath": "drags/1", "courseId": 1, "toPath": "drops/1", "toPos": "0,0,0"}
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingerObject.h"
#include "data/table/CgSaveDataBase.h"

class ICourseCmd : public CgSaveDataBase {
public:
    int courseType = 0;
    std::string targetPath;
    std::string tip;
    int courseId = 0;
    int step = 0;  // neither read nor written

    std::string SavePath() const override;
    JsonData ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
    void Load(const JsonData& jd) { LoadFromJson(jd); }
};

class ClickCourseCmd : public ICourseCmd {};
class TipCourseCmd : public ICourseCmd {};

class DragCourseCmd : public ICourseCmd {
public:
    std::string toPath;
    glm::vec3 toPos{0};

    JsonData ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class CourseCmdManager : public SingerObject<CourseCmdManager> {
public:
    // Course id -> its steps.
    std::map<int, std::vector<std::shared_ptr<ICourseCmd>>> cmds;

    // The command of one JSON object; nullptr for text that does not parse,
    // a value that is not an object, or an unknown course type.
    std::shared_ptr<ICourseCmd> Parse(std::string_view text);
    std::shared_ptr<ICourseCmd> Parse(const JsonData& json);
};
