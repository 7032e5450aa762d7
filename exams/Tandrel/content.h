#pragma once

#include "exam/content.h"

namespace exams {

// Tandrel's exam, its question screens laid out at build time.
const exam::ExamContent &tandrel();
// Tandrel's exam as designed, from which the build lays out its question screens
// (tools/layoutgen); the programs use tandrel().
const exam::ExamContent &tandrelDesign();

} // namespace exams
