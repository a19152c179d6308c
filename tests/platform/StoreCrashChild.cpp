// Writes to the store in a loop until it is killed. After every write that returned it reports the
// write's number on stdout, so the parent knows which writes the store acknowledged.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sqlite/SqliteKeyValueStore.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s STORE_FILE ROUND\n", argv[0]);
        return 2;
    }
    hm::SqliteKeyValueStore store(argv[1]);
    if (!store.IsPersistent()) return 3;
    const std::string round = argv[2];
    for (int i = 0;; ++i) {
        // Integers and texts alternate, and a counter is overwritten each time, as the game does.
        if (i % 2 == 0)
            store.SetInt("R" + round + "_" + std::to_string(i), i);
        else
            store.SetString("R" + round + "_" + std::to_string(i), "value " + std::to_string(i));
        store.SetInt("R" + round + "_LAST", i);
        const std::string ack = std::to_string(i) + "\n";
        if (write(STDOUT_FILENO, ack.data(), ack.size()) != static_cast<ssize_t>(ack.size())) return 4;
    }
}
