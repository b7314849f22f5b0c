// Test program: waits a moment, then writes its arguments, one a line, to the file "arguments"
// of its working folder, so that a test can tell that its caller waited and passed every word.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

int main(int argc, char* argv[]) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::ofstream out("arguments.tmp", std::ios::binary);
    for (int i = 1; i < argc; ++i) {
        out << argv[i] << '\n';
    }
    out.close();
    std::rename("arguments.tmp", "arguments");
}
