#pragma once

#include "exam/content.h"

namespace exams {

// Vospreth's exam, its question screens laid out at build time.
const exam::ExamContent &vospreth();
// Vospreth's exam as designed, from which the build lays out its question screens
// (tools/layoutgen); the programs use vospreth().
const exam::ExamContent &vosprethDesign();

} // namespace exams
