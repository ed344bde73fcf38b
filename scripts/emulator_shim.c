// Preloaded into 32-bit Wine where it has to run under qemu-i386 (see wine.sh), to make up for three
// gaps in that emulator. No 32-bit C headers are installed, hence the declarations.

typedef void Handler(int signal, void* info, int* context);
struct sigaction {
  Handler* handler;
  unsigned rest[34];
};

int __sigaction(int signal, const struct sigaction* action, struct sigaction* old);
int* __errno_location(void);
void* dlsym(void* library, const char* name);
void free(void* memory);
void* malloc(unsigned size);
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

// The emulator has one table of thread-local segments (the GDT) for all threads, so a thread that
// reloads FS or GS can get another thread's data. Each is given entries of its own in the LDT.
enum { kModifyLdt = 123, kSetThreadArea = 243, kAllPages = 0xFFFFF, kUsable32BitData = 0x51 };

static int ThreadData(void) {
  int address;
  __asm__ volatile("mov %%gs:0, %0" : "=r"(address));
  return address;
}

static int ExchangeGs(int selector) {
  int before;
  __asm__ volatile("mov %%gs, %0; mov %1, %%gs" : "=&r"(before) : "r"(selector) : "memory");
  return before & 0xFFFF;
}

// GS is the C library's. Wine takes its own entries from the other end. Returns the GDT selector.
static int MoveGsToLdt(void) {
  enum { kWriteEntry = 0x11, kLdtSelector = 7 };
  static int next_entry = 8191;
  int descriptor[] = {__sync_fetch_and_sub(&next_entry, 1), ThreadData(), kAllPages,
                      kUsable32BitData};
  syscall(kModifyLdt, kWriteEntry, descriptor, sizeof descriptor);
  return ExchangeGs(descriptor[0] << 3 | kLdtSelector);
}

// FS is Wine's, which turns to the LDT by itself when it finds no free entry in the GDT.
static void UseUpGdt(void) {
  for (;;) {
    int descriptor[] = {-1, 0, 1, kUsable32BitData};
    if (syscall(kSetThreadArea, descriptor) != 0) return;
  }
}

typedef void* Routine(void* argument);
struct Start {
  Routine* routine;
  void* argument;
};

static int gdt_selector;
static int (*create_thread)(void* thread, const void* options, Routine* routine, void* argument);

static void* RunThread(void* allocated) {
  MoveGsToLdt();
  const struct Start start = *(struct Start*)allocated;
  free(allocated);
  return start.routine(start.argument);
}

// The C library can hand GS down only through the GDT, so one thread at a time returns there.
int pthread_create(void* thread, const void* options, Routine* routine, void* argument) {
  static int busy;
  struct Start* const start = malloc(sizeof *start);
  *start = (struct Start){routine, argument};
  while (__sync_lock_test_and_set(&busy, 1)) continue;
  int descriptor[] = {gdt_selector >> 3, ThreadData(), kAllPages, kUsable32BitData};
  syscall(kSetThreadArea, descriptor);
  const int own_selector = ExchangeGs(gdt_selector);
  const int result = create_thread(thread, options, RunThread, start);
  ExchangeGs(own_selector);
  __sync_lock_release(&busy);
  return result;
}

__attribute__((constructor)) static void Prepare(void) {
  void* const next_library = (void*)-1;
  create_thread = dlsym(next_library, "pthread_create");
  gdt_selector = MoveGsToLdt();
  UseUpGdt();
  // The 64-bit programs that this one starts could not load the library.
  unsetenv("LD_PRELOAD");
}
