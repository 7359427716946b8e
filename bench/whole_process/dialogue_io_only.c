/* The floor for a dialogue run on the example: a static C program that does
 * only the I/O the dialogue does, and nothing else. It reads the keys from
 * standard input a byte at a time, reads the puzzle, writes it back in place
 * with fsync, appends a solution block and a no-solution block, and writes
 * the 35 KB of plain screen text in chunks of 4 KB, as the program does.
 *
 * Built by `make bench` (linked statically, as the program is) and run by
 * paired_runs as the baseline:
 *   ./paired_runs -d /dev/shm -p examples/somtest.txt ./lettercross ./dialogue_io_only
 */
#include <fcntl.h>
#include <poll.h>
#include <string.h>
#include <unistd.h>

/* What a dialogue run on the example appends and writes to its screen. */
enum { kSolutionBlockBytes = 280, kNoSolutionBlockBytes = 103, kScreenTextBytes = 34751, kChunk = 4096 };

static int write_all(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written <= 0) return -1;
    data += written;
    size -= (size_t)written;
  }
  return 0;
}

static int append_block(const char* name, const char* block, size_t size) {
  const int fd = open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  const int failed = write_all(fd, block, size);
  return close(fd) != 0 || failed ? -1 : 0;
}

int main(void) {
  static char text[kScreenTextBytes];
  memset(text, ' ', sizeof text);

  /* The keys, one byte at a time after a poll, as the dialogue reads them. */
  char name[256];
  size_t length = 0;
  for (;;) {
    struct pollfd input = {STDIN_FILENO, POLLIN, 0};
    char byte = 0;
    if (poll(&input, 1, 0) <= 0 || read(STDIN_FILENO, &byte, 1) != 1) break;
    if (byte == '\n') {
      name[length] = '\0';
      break;
    }
    if (length + 1 < sizeof name) name[length++] = byte;
  }
  if (length == 0) return 1;

  char puzzle[4096];
  int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return 1;
  const ssize_t size = read(fd, puzzle, sizeof puzzle);
  close(fd);
  if (size <= 0) return 1;

  fd = open(name, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 || pread(fd, puzzle, (size_t)size, 0) != size || pwrite(fd, puzzle, (size_t)size, 0) != size ||
      ftruncate(fd, size) != 0 || fsync(fd) != 0 || close(fd) != 0) {
    return 1;
  }

  if (append_block(name, text, kSolutionBlockBytes) != 0) return 1;
  for (;;) {
    char byte = 0;
    struct pollfd input = {STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0 || read(STDIN_FILENO, &byte, 1) != 1) break;
  }
  if (append_block(name, text, kNoSolutionBlockBytes) != 0) return 1;

  for (size_t done = 0; done < sizeof text; done += kChunk) {
    const size_t piece = sizeof text - done < kChunk ? sizeof text - done : kChunk;
    if (write_all(STDOUT_FILENO, text + done, piece) != 0) return 1;
  }
  return 0;
}
