#pragma once

// While a FencedArrays object lives, every array made by operator new[] (as a library makes a
// buffer for a file) ends right before a page that cannot be read, so that a read past its end
// stops the program with SIGSEGV on the spot instead of reading whatever lies behind it. A test
// program linked with this helper replaces operator new[] and delete[] for the whole program;
// without a FencedArrays object they allocate as usual.
class FencedArrays {
  public:
    FencedArrays();
    ~FencedArrays();
    FencedArrays(const FencedArrays&) = delete;
    FencedArrays& operator=(const FencedArrays&) = delete;
};
