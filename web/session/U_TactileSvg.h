#pragma once

#include <string>

#include "U_TactileLayout.h"

// A page of the tactile picture as an SVG document in millimetres, for the page to print on
// swell paper as the desktop prints its PDF: black where the paper is to rise (the Braille dots,
// the lines, the keys' circles and the references' squares), and the foot's line of print for
// the sighted teacher.
std::string TactilePageSvg(const TTactilePage& page, TPaperSize paper);
