#pragma once

#include "exam/content.h"

namespace exams {

// Qorvane's exam, its question screens laid out at build time.
const exam::ExamContent &qorvane();
// Qorvane's exam as designed, from which the build lays out its question screens
// (tools/layoutgen); the programs use qorvane().
const exam::ExamContent &qorvaneDesign();

} // namespace exams
