// Writes the class's 30 results of the benchmarks (ClassResults.h) into a folder, as
// schueler-01.tsv … schueler-30.tsv, for the page to evaluate.
//
//   class_results FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include "ClassResults.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: class_results FOLDER\n");
    return 2;
  }
  int student = 0;
  for (const std::string& text : ClassResults()) {
    char name[32];
    std::snprintf(name, sizeof name, "/schueler-%02d.tsv", ++student);
    std::ofstream file(std::string(argv[1]) + name, std::ios::binary);
    file << text;
    if (!file) return 1;
  }
  return 0;
}
