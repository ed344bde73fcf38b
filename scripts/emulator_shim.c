// Preloaded into 32-bit Wine where it has to run under qemu-i386 (see wine.sh), to make up for two
// gaps in that emulator. No 32-bit C headers are installed, hence the declarations.

typedef void Handler(int signal, void* info, int* context);
struct sigaction {
  Handler* handler;
  unsigned rest[34];
};

int __sigaction(int signal, const struct sigaction* action, struct sigaction* old);
int* __errno_location(void);
int munmap(void* address, unsigned size);
long syscall(long number, ...);
int unsetenv(const char* name);

// The emulator ignores MAP_FIXED_NOREPLACE and maps elsewhere instead of failing. Wine then spends
// half a minute on reserving its address space, at every start.
static void* FailToMap(int error) {
  *__errno_location() = error;
  return (void*)-1;
}

void* mmap64(void* address, unsigned size, int protection, int flags, int file, long long offset) {
  enum { kMmap2 = 192, kPageBits = 12, kFixedNoReplace = 0x100000, kExists = 17, kInvalid = 22 };
  if (offset & ((1 << kPageBits) - 1)) return FailToMap(kInvalid);
  void* const mapped =
      (void*)syscall(kMmap2, address, size, protection, flags, file, (long)(offset >> kPageBits));
  if (!(flags & kFixedNoReplace) || mapped == address || mapped == (void*)-1) return mapped;
  munmap(mapped, size);
  return FailToMap(kExists);
}

// The emulator reports a page fault without its trap number, so Wine takes a fault that Windows
// code means to catch for an illegal instruction.
static Handler* wine_fault_handler;

static void HandleFault(int signal, void* info, int* context) {
  enum { kTrapNumberSlot = 17, kPageFault = 14 };
  if (context[kTrapNumberSlot] == -1) context[kTrapNumberSlot] = kPageFault;
  wine_fault_handler(signal, info, context);
}

int sigaction(int signal, const struct sigaction* action, struct sigaction* old) {
  enum { kSegmentationFault = 11 };
  if (signal != kSegmentationFault || !action || wine_fault_handler) {
    return __sigaction(signal, action, old);
  }
  struct sigaction wrapped = *action;
  wine_fault_handler = action->handler;
  wrapped.handler = HandleFault;
  return __sigaction(signal, &wrapped, old);
}

// The 64-bit programs that this one starts could not load the library.
__attribute__((constructor)) static void KeepFromChildren(void) { unsetenv("LD_PRELOAD"); }
