/*
 * Joins a program and its arguments into one shell command, sends its output and error to files in
 * a temporary folder, and reads them back before that folder is removed.
 */
#include "tests/support/ToolRunHelpers.h"

#include <cstdlib>
#include <sys/wait.h>

#include "tests/support/TempDir.h"

namespace {

std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    // Nothing is special inside single quotes but the quote itself, which closes, escapes and
    // reopens them: it's becomes 'it'\''s'.
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

TToolRun RunTool(const std::string& program, const std::vector<std::string>& args) {
    TempDir dir;
    std::string command = Quote(program);
    for (const std::string& arg : args)
        command += " " + Quote(arg);
    command += " </dev/null >" + Quote(dir.file("out")) + " 2>" + Quote(dir.file("err"));
    const int raw = std::system(command.c_str());
    TToolRun run;
    run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFileBytes(dir.file("out"));
    run.err = ReadFileBytes(dir.file("err"));
    return run;
}
