// publish_master TABLES ROOT: checks the master tables and writes ROOT/orvu/master/.

#include <cstdio>

#include "publisher/publisher.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: publish_master TABLES ROOT\n", stderr);
    return 2;
  }
  try {
    const double proof = pellow::tools::PublishAll(argv[1], argv[2]);
    std::printf("Every stage can be won: proven in %.2f s\n", proof);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
