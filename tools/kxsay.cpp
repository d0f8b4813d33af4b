// kxsay: speaks text into a WAV file through a language library's exported
// calls, as any host would.
//
//   kxsay [--lang ire|ste|cfr] DBFOLDER OUT.wav [TEXT]
//   kxsay [--lang ire|ste|cfr] --transcribe DBFOLDER [TEXT]
//   kxsay [--lang ire|ste|cfr] --phones DBFOLDER OUT.wav [PHONES]
//   kxsay [--lang ire|ste|cfr] --transcribe --phones DBFOLDER [PHONES]
//
// Without TEXT the text is read from standard input. The library
// libkx_<lang>.so is opened from the build tree or the install tree beside
// this program (else from the system's library path), the database in
// DBFOLDER is loaded into speaker slot 0, and the speech is fetched buffer by
// buffer as 16-bit PCM. --transcribe prints the text's transcription instead.
// With --lang cfr a text in UTF-8 is first rewritten into the Latin-1
// (Windows-1252) bytes the French build reads; other bytes pass as they are.
// --phones takes words written in phone names (see kxsay-phones-<lang>);
// with --transcribe it prints their transcription in the format above, made
// by the build's own stages: the one transcription that goes through no
// exported call.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "kxsay_text.h"
#include "wav_file.h"

namespace {

constexpr int32_t kSampleRate = 22050;
constexpr int32_t kPcmBufferBytes = 8268;
constexpr int32_t kBufferMore = 0;
constexpr int32_t kBufferDone = 1;

int Usage() {
  std::fprintf(stderr,
               "usage: kxsay [--lang ire|ste|cfr] DBFOLDER OUT.wav [TEXT]\n"
               "       kxsay [--lang ire|ste|cfr] --transcribe DBFOLDER [TEXT]\n"
               "       kxsay [--lang ire|ste|cfr] --phones DBFOLDER OUT.wav [PHONES]\n"
               "       kxsay [--lang ire|ste|cfr] --transcribe --phones DBFOLDER [PHONES]\n"
               "  (phone mode runs the build's stages directly, through no exported call)\n"
               "  without TEXT the text is read from standard input\n");
  return 2;
}

std::string SelfFolder() {
  std::vector<char> path(4096);
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return ".";
  std::string self(path.data(), static_cast<size_t>(n));
  const size_t slash = self.rfind('/');
  return slash == std::string::npos ? "." : self.substr(0, slash);
}

// The library of the language: the build tree keeps it one folder up, an
// install tree in its library folder; else the system finds it by soname.
void* OpenLibrary(const std::string& lang, std::string* tried) {
  const std::string self = SelfFolder();
  const std::string name = "libkx_" + lang + ".so";
  const std::vector<std::string> candidates = {
      self + "/../" + name,
      self + "/../" KX_INSTALL_LIBDIR "/" + name + "." KX_SONAME_MAJOR,
      name + "." KX_SONAME_MAJOR,
  };
  for (const std::string& path : candidates) {
    if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    *tried += "\n  " + path;
  }
  return nullptr;
}


struct Library {
  void* handle = nullptr;
  std::string suffix;
  template <typename Fn>
  Fn Get(const char* base) const {
    return reinterpret_cast<Fn>(dlsym(handle, (std::string(base) + suffix).c_str()));
  }
};

using LoadFn = int32_t (*)(int32_t, int32_t, const char*, int32_t, int32_t, void*, void*, int32_t);
using UnloadFn = void (*)(int32_t);
using BufferFn = int32_t (*)(int32_t, const char*, void*, int32_t*, int32_t, int32_t, int32_t, int32_t, int32_t,
                             int32_t, int32_t, int32_t, int32_t, int32_t);
using TranscriptionFn = int32_t (*)(const char*, char*, int32_t*, int32_t, int32_t, int32_t, int32_t, int32_t,
                                    int32_t, int32_t);

// Each buffer goes into the file as it arrives, so memory does not grow
// with the text.
int Speak(const Library& lib, const char* out, const std::string& text) {
  auto speak = lib.Get<BufferFn>("KX_TextToBufferExt");
  if (speak == nullptr) return std::fprintf(stderr, "kxsay: the library has no buffer call\n"), 1;
  WavStream wav;
  if (!WavStream_Open(&wav, out)) return std::fprintf(stderr, "kxsay: cannot write '%s'\n", out), 1;
  std::vector<uint8_t> buffer(kPcmBufferBytes);
  std::vector<int16_t> samples(kPcmBufferBytes / 2);
  int32_t flag = 0;
  int status = 0;
  for (;;) {
    int32_t bytes = 0;
    const int32_t result = speak(0, text.c_str(), buffer.data(), &bytes, flag, 0, 0, -1, -1, -1, -1, -1, 0, 0);
    if (result != kBufferMore && result != kBufferDone) {
      std::fprintf(stderr, "kxsay: the synthesis failed (code %d)\n", result);
      status = 1;
      break;
    }
    if (bytes > 0 && bytes <= kPcmBufferBytes) {
      // The buffers hold samples in host byte order.
      std::memcpy(samples.data(), buffer.data(), static_cast<size_t>(bytes / 2) * 2);
      WavStream_Append(&wav, samples.data(), static_cast<size_t>(bytes / 2));
    }
    if (result == kBufferDone) break;
    flag = 1;
  }
  const uint64_t count = wav.dataBytes / 2;
  const bool written = WavStream_Finish(&wav);
  if (status != 0) {
    std::remove(out);  // no half file after a failed synthesis
    return status;
  }
  if (!written) return std::fprintf(stderr, "kxsay: cannot write '%s'\n", out), 1;
  std::printf("%s: %llu samples, %.3f s\n", out, static_cast<unsigned long long>(count),
              static_cast<double>(count) / kSampleRate);
  if (count == 0) return std::fprintf(stderr, "kxsay: the text gave no speech\n"), 1;
  return 0;
}

int Transcribe(const Library& lib, const std::string& text, bool utf8) {
  auto transcribe = lib.Get<TranscriptionFn>("KX_TextToTranscription");
  if (transcribe == nullptr) return std::fprintf(stderr, "kxsay: the library has no transcription call\n"), 1;
  // Measure, then write into a buffer of the measured size, which the
  // write pass is told so that it never writes past it.
  int32_t length = 0;
  int32_t result = transcribe(text.c_str(), nullptr, &length, 0, -1, -1, -1, -1, 0, 0);
  if (result == 1 && length > 0) {
    std::vector<char> output(static_cast<size_t>(length), '\0');
    result = transcribe(text.c_str(), output.data(), &length, 1, -1, -1, -1, -1, 0, 0);
    if (result == 1) {
      // As the call gives it (every line already ends with its newline), in
      // UTF-8 when the text came in UTF-8.
      std::fputs(utf8 ? kxsay::Windows1252ToUtf8(output.data()).c_str() : output.data(), stdout);
      return 0;
    }
  }
  std::fprintf(stderr, "kxsay: the transcription failed (code %d)\n", result);
  // The call's code as the exit status (its codes are negative).
  return result < 0 ? -result : 1;
}

// kxsay-phones-<lang> beside this program speaks phone names. The text goes
// through a pipe: an argument is limited in size (128 KiB on Linux).
int Phones(const std::string& lang, char* folder, char* out, const std::string& text, bool transcribe) {
  const std::string helper = SelfFolder() + "/kxsay-phones-" + lang;
  char flag[] = "--transcribe";
  char fromInput[] = "-";
  char* args[] = {const_cast<char*>(helper.c_str()), transcribe ? flag : folder, transcribe ? folder : out,
                  fromInput, nullptr};
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::fprintf(stderr, "kxsay: cannot make a pipe\n"), 1;
  const pid_t child = fork();
  if (child < 0) return std::fprintf(stderr, "kxsay: cannot start '%s'\n", helper.c_str()), 1;
  if (child == 0) {
    dup2(pipeEnds[0], 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execv(helper.c_str(), args);
    std::fprintf(stderr, "kxsay: cannot run '%s'\n", helper.c_str());
    _exit(1);
  }
  close(pipeEnds[0]);
  // A helper that stops early closes its end: the write then fails instead
  // of killing this process.
  signal(SIGPIPE, SIG_IGN);
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(pipeEnds[1], text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(pipeEnds[1]);
  int status = 0;
  if (waitpid(child, &status, 0) != child) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string lang = "ire";
  bool phones = false;
  bool transcribe = false;
  std::vector<char*> rest;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) {
      lang = argv[++i];
    } else if (std::strcmp(argv[i], "--phones") == 0) {
      phones = true;
    } else if (std::strcmp(argv[i], "--transcribe") == 0) {
      transcribe = true;
    } else if (argv[i][0] == '-' && argv[i][1] == '-') {
      return Usage();
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (lang != "ire" && lang != "ste" && lang != "cfr") return Usage();
  const size_t fixed = transcribe ? 1 : 2;  // DBFOLDER [OUT.wav]
  if (rest.size() < fixed || rest.size() > fixed + 1) return Usage();
  std::string text;
  if (rest.size() == fixed + 1) {
    text = rest[fixed];
  } else {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  if (phones) return Phones(lang, rest[0], transcribe ? nullptr : rest[1], text, transcribe);
  // The French tables are Latin-1 (Windows-1252): a UTF-8 text is read in those bytes.
  bool utf8 = false;
  if (lang == "cfr") {
    std::string converted = kxsay::Utf8ToWindows1252(text);
    utf8 = converted != text;
    text = std::move(converted);
  }

  Library lib;
  std::string tried;
  lib.handle = OpenLibrary(lang, &tried);
  if (lib.handle == nullptr) {
    std::fprintf(stderr, "kxsay: cannot open the %s library; tried:%s\n", lang.c_str(), tried.c_str());
    return 1;
  }
  for (char& c : lang) c = static_cast<char>(c - 'a' + 'A');
  lib.suffix = "_" + lang;
  auto load = lib.Get<LoadFn>("KX_LOADTTS_EXT");
  auto unload = lib.Get<UnloadFn>("KX_UNLOADTTS");
  if (load == nullptr || unload == nullptr) {
    std::fprintf(stderr, "kxsay: the library has no load call\n");
    return 1;
  }
  const int32_t loaded = load(0, 0, rest[0], 0, -1, nullptr, nullptr, -1);
  if (loaded != 0) {
    std::fprintf(stderr, "kxsay: cannot load the database in '%s' (code %d)\n", rest[0], loaded);
    return 1;
  }
  const int status = transcribe ? Transcribe(lib, text, utf8) : Speak(lib, rest[1], text);
  unload(0);
  return status;
}
