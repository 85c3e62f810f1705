#pragma once

#include <string>
#include <vector>

#include "U_Course.h"
#include "U_DrawnTree.h"

// The program's own algorithms as short pseudocode in the program's language, and which line each
// step of a command's course stands on. The course that numbers the steps over the picture also
// names the lines, so the two cannot drift apart. Lines are UTF-8, as the course's texts.

// The lines of insert, search or delete (by the rule in force).
std::vector<std::string> AlgorithmLines(TCommand command, TDeleteRule rule);
std::vector<std::string> TraversalLines(TTraversal order);

// The line (from 0) of step `step` (from 0) of the course: the comparison of that step; `step`
// = the number of comparisons gives the line of what the command does at its end. -1 where
// there is no such step.
int CourseLine(const TCourse& course, int step);
// The line a traversal's step stands on: where each key is given out.
int TraversalLine(TTraversal order);

// The lines the first `steps` steps went through, each once, in the order first reached, and
// (when every comparison is shown) the end's lines.
std::vector<int> CourseLines(const TCourse& course, int steps);
