// Implementation of the tools' test helpers.
#include "ToolsTestSupport.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "Scramble.h"
#include "TempFolder.h"
#include "Utf8Path.h"

#ifdef _WIN32
#include "WindowsHeaders.h"
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// Gives the tests of command-line tools file access, little-endian reads and a way to run a
// program and collect its results. A run goes through RunProgramAs: it writes the input to a file,
// has the platform's Spawn start the child on three files and wait for it, then copies the two
// output files into the result. CapturedOutput holds the folder and paths that these steps share.
// The steps depend on that order, since the child opens its input at start and its output is
// complete once it has ended.
extern char** environ;
#endif

namespace lexivane::tools::test {

// A file that cannot be opened gives an empty vector, the same as an empty file.
Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Binary mode keeps "\n" as one byte on Windows. The temporary stream closes at the end of the
// statement, so the file is complete when the caller goes on.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

Bytes Unscrambled(Bytes bytes) {
    Scramble(bytes.data(), bytes.size(), 0);
    return bytes;
}

// Low byte first: 34 12 reads as 0x1234. at() throws std::out_of_range when either byte lies past
// the end.
uint16_t U16At(const Bytes& plain, size_t position) {
    return static_cast<uint16_t>(plain.at(position) | (plain.at(position + 1) << 8));
}

// Low half first: 78 56 34 12 reads as 0x12345678. The upper half is widened before the shift,
// because a uint16_t would be promoted to a signed int.
uint32_t U32At(const Bytes& plain, size_t position) {
    return static_cast<uint32_t>(U16At(plain, position)) |
           (static_cast<uint32_t>(U16At(plain, position + 2)) << 16);
}

namespace {

// The child's standard output and error go to two files, read once it has
// ended: no pipe to drain while waiting, on either platform. Its standard
// input is a file too, empty unless a test gives it text, so that a tool
// reading it never waits on the terminal of whoever runs the tests.
struct CapturedOutput {
    // Must stay the first member: the paths below are initialised from it in order of declaration.
    support::TempFolder folder;
    std::filesystem::path in = folder.Path() / "stdin";
    std::filesystem::path out = folder.Path() / "stdout";
    std::filesystem::path err = folder.Path() / "stderr";

    void CopyTo(RunResult& result) const {
        const Bytes outBytes = ReadBytes(out);
        const Bytes errBytes = ReadBytes(err);
        result.out.assign(outBytes.begin(), outBytes.end());
        result.err.assign(errBytes.begin(), errBytes.end());
    }
};

#ifdef _WIN32

// Quotes one argument so that CommandLineToArgvW gives it back unchanged.
std::wstring QuotedForCommandLine(const std::wstring& argument) {
    // An empty argument needs its quotes too, or it would vanish from the command line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    // Backslashes are held back, since how many to write depends on whether a quote follows the
    // run.
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote the run is doubled and one more escapes the quote: \" becomes \\\".
        // Before other characters it is written as it was.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    // A run at the end is doubled, so that the closing quote still closes: "my dir\" is written
    // "my dir\\".
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

HANDLE InheritableFile(const std::filesystem::path& path) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// OPEN_EXISTING means the input file must have been written before Spawn is called.
HANDLE InheritableInput(const std::filesystem::path& path) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

int Spawn(const std::filesystem::path& program, const std::string& argv0,
          const std::vector<std::string>& arguments, const CapturedOutput& output) {
    std::wstring commandLine = QuotedForCommandLine(PathFromUtf8(argv0).wstring());
    for (const std::string& argument : arguments) {
        commandLine += L' ';
        commandLine += QuotedForCommandLine(PathFromUtf8(argument).wstring());
    }
    HANDLE in = InheritableInput(output.in);
    HANDLE out = InheritableFile(output.out);
    HANDLE err = InheritableFile(output.err);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // The program is named apart from the command line, so argv0 can differ from it. Handles must
    // be inherited for the three standard ones to reach the child, and the command line is passed
    // as a writable buffer because CreateProcessW may change it.
    const BOOL started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                        0, nullptr, nullptr, &startup, &process);
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);
    if (!started) return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // A crash or an uncaught exception ends with an NTSTATUS code, not an
    // exit code a tool chooses.
    return code > 255 ? -1 : static_cast<int>(code);
}

#else

int Spawn(const std::filesystem::path& program, const std::string& argv0,
          const std::vector<std::string>& arguments, const CapturedOutput& output) {
    std::vector<std::string> all = {argv0};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // Pointers are taken once all the strings are in place; a later insertion could move them.
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These opens run in the child and put the files on descriptors 0, 1 and 2.
    posix_spawn_file_actions_addopen(&actions, 0, output.in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, output.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    pid_t ended = 0;
    // A signal to the test process can interrupt the wait, which is then taken up again.
    do {
        ended = waitpid(pid, &status, 0);
    } while (ended < 0 && errno == EINTR);
    // A child ended by a signal has no exit code and gives -1.
    return ended == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#endif

}  // namespace

RunResult RunProgramAs(const std::filesystem::path& program, const std::string& argv0,
                       const std::vector<std::string>& arguments, const std::string& input) {
    const CapturedOutput output;
    // Written even when the input is empty, since Spawn opens this file for reading.
    WriteText(output.in, input);
    RunResult result;
    result.exitCode = Spawn(program, argv0, arguments, output);
    output.CopyTo(result);
    return result;
}

RunResult RunProgram(const std::filesystem::path& program,
                     const std::vector<std::string>& arguments, const std::string& input) {
    return RunProgramAs(program, Arg(program), arguments, input);
}

std::string Arg(const std::filesystem::path& path) { return Utf8FromPath(path); }

// Expects bare "\n" ends: on Windows "a\n" becomes "a\r\n", and a "\r" already there would be
// doubled.
std::string TextLines(const std::string& lines) {
#ifdef _WIN32
    std::string crlf;
    for (char c : lines) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
#else
    return lines;
#endif
}

}  // namespace lexivane::tools::test
