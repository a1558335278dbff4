#pragma once
// The abstract game keys: a direction and six action keys.
enum class CgKeyCode { None = -1, Dir = 0, Attack = 1, Roll = 2, Skill1 = 3, Skill2 = 4, Skill3 = 5, Skill4 = 6 };
