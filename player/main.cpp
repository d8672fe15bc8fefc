#include <cstdio>

int main() {
  std::fputs("pekaro: the window runtime is not built yet; the show cannot run.\n", stderr);
  return 1;
}
