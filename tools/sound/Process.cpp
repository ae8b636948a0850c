/*
 * Starts a program, sends its output and errors to one log file, waits for it to end and hands
 * back the log's text.
 */
#include "sound/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "common/Files.h"

namespace tools {

std::string RunProgram(std::vector<std::string> arguments, const std::filesystem::path& log) {
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn. A null ends the list.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in order, so standard output already leads to the log when standard error is
    // made its duplicate.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + arguments[0]);

    int status = 0;
    // A program ended by a signal counts as failed, just like one with a nonzero exit code.
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string printed = ReadFile(log);
    if (!succeeded) throw std::runtime_error(fmt::format("{} failed:\n{}", arguments[0], printed));
    return printed;
}

}  // namespace tools
