// The style and the script of the solver's page (see HtmlExport.h), kept as real files in
// puzzle/solver-page so that tools can read and check them. The script reads the puzzle from
// the page's JSON element; it needs nothing from outside the file.
#include "basics/EmbeddedFile.h"
#include "puzzle/HtmlExport.h"

LEXI_EMBED_FILE(lexi_solver_style, LEXI_SOLVER_STYLE_FILE);
LEXI_EMBED_FILE(lexi_solver_script, LEXI_SOLVER_SCRIPT_FILE);

const char* const kSolverPageStyle = lexi_solver_style_begin;
const char* const kSolverPageScript = lexi_solver_script_begin;
