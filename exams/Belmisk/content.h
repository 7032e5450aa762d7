#pragma once

#include "exam/content.h"

namespace exams {

// Belmisk's exam, its question screens laid out at build time.
const exam::ExamContent &belmisk();
// Belmisk's exam as designed, from which the build lays out its question screens
// (tools/layoutgen); the programs use belmisk().
const exam::ExamContent &belmiskDesign();

} // namespace exams
