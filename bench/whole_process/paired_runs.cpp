// Paired whole-process runs: each program is launched directly (no shell in
// between, whose own start would blur the figures), its standard input the
// file of keys and its standard output /dev/null,
// in a scratch folder holding a fresh copy of the puzzle as puzzle.txt (the
// program rewrites it and appends reports), the two of a pair one right
// after the other, in alternating order. Prints the median wall and CPU time
// of each, the median of the per-pair ratios and the peak resident memory.
//
// Built by `make bench` as build/bench/paired_runs (it does not link the
// program's code: it only launches processes):
//   ./paired_runs [-n PAIRS] [-p PUZZLE] [-k KEYS] [-d FOLDER] PROGRAM BASELINE
// KEYS is the text piped in, with \n for Enter; by default the keys that
// solve the example: "puzzle.txt\nqcq". FOLDER is where the scratch folder
// goes (/tmp by default; /dev/shm leaves out the disk's time for the fsync
// of the puzzle's rewrite).
//
// Both programs are first dropped from the page cache, so that each is read
// from the disk again and both start alike: a binary just written by the
// linker or by cp sits in the cache as it was written, and a copy of the
// same bytes once ran up to a sixth faster than the linker's file.
//
// Peak memory comes from wait4; a spawned child counts what the runner held
// before its exec, so the baseline's figure is the floor of the method.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double wall_ms;
  double cpu_ms;
  long max_rss_kb;
};

double now_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double ms(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

Run run_once(const std::string& program, const std::string& puzzle) {
  if (!puzzle.empty()) {
    std::filesystem::copy_file(puzzle, "puzzle.txt", std::filesystem::copy_options::overwrite_existing);
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "keys", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const double start = now_ms();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &files, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), std::strerror(failed));
    std::exit(2);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double wall = now_ms() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s ended with status %d\n", program.c_str(), status);
    std::exit(2);
  }
  return {wall, ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss};
}

// Written out and dropped from the page cache; the next run reads it anew.
void drop_from_page_cache(const std::string& program) {
  const int fd = open(program.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;  // posix_spawn says why it cannot be run
  fsync(fd);
  posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  close(fd);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string unescape_newlines(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int pairs = 200;
  std::string puzzle;
  std::string keys = "puzzle.txt\nqcq";
  std::string parent = "/tmp";
  int opt = 0;
  while ((opt = getopt(argc, argv, "n:p:k:d:")) != -1) {
    if (opt == 'n') pairs = std::atoi(optarg);
    else if (opt == 'p') puzzle = std::filesystem::absolute(optarg).string();
    else if (opt == 'k') keys = unescape_newlines(optarg);
    else if (opt == 'd') parent = optarg;
    else return 2;
  }
  if (argc - optind != 2 || pairs < 1) {
    std::fprintf(stderr, "usage: %s [-n PAIRS] [-p PUZZLE] [-k KEYS] [-d FOLDER] PROGRAM BASELINE\n",
                 argv[0]);
    return 2;
  }
  const std::string programs[2] = {std::filesystem::absolute(argv[optind]).string(),
                                   std::filesystem::absolute(argv[optind + 1]).string()};
  for (const std::string& program : programs) drop_from_page_cache(program);

  std::string folder = parent + "/paired-runs-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) {
    std::perror("scratch folder");
    return 2;
  }
  std::ofstream("keys", std::ios::binary) << keys;

  std::vector<double> wall[2];
  std::vector<double> cpu[2];
  long peak_rss_kb[2] = {0, 0};
  std::vector<double> ratios;
  for (int i = 0; i < pairs; ++i) {
    Run pair[2];
    for (int k = 0; k < 2; ++k) {
      const int which = i % 2 == 0 ? k : 1 - k;
      pair[which] = run_once(programs[which], puzzle);
    }
    for (int which = 0; which < 2; ++which) {
      wall[which].push_back(pair[which].wall_ms);
      cpu[which].push_back(pair[which].cpu_ms);
      peak_rss_kb[which] = std::max(peak_rss_kb[which], pair[which].max_rss_kb);
    }
    ratios.push_back(pair[0].wall_ms / pair[1].wall_ms);
  }
  std::filesystem::remove_all(folder);

  const char* names[2] = {"program ", "baseline"};
  for (int which = 0; which < 2; ++which) {
    std::printf("%s %s: median wall %.3f ms, median cpu %.3f ms, peak RSS %.1f MB\n", names[which],
                programs[which].c_str(), median(wall[which]), median(cpu[which]),
                static_cast<double>(peak_rss_kb[which]) / 1024.0);
  }
  std::printf("median ratio of paired runs (program / baseline): %.2f over %d pairs\n", median(ratios),
              pairs);
  return 0;
}
