#pragma once

#include <array>
#include <bit>
#include <cstdint>

// Marks a function whose loops count the members of sets. std::popcount becomes the CPU's
// popcnt instruction only in code built for a CPU level that has it; otherwise each count is a
// call into the compiler's runtime library. On x86-64 with the GNU loader's indirect functions,
// the marked function is built twice, with and without the instruction, and the loader picks
// the one the CPU can run, once, at start-up. The counting inlines into the marked function, so
// every function whose own loops count carries the mark, helpers too: one that the compiler
// does not inline into a marked caller keeps the portable counting. Elsewhere (other CPUs, the
// Windows build) the mark is empty and the portable counting stays.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define BIT_COUNTING_LOOP [[gnu::target_clones("popcnt", "default")]]
#else
#define BIT_COUNTING_LOOP
#endif

// A fixed set of small non-negative integers 0 ... Bits - 1, one bit each, for the
// orientation search: label angles read, orientations allowed.
template <int Bits>
class BitSet {
  public:
    static constexpr int size = Bits;

    static BitSet all() {
        BitSet set;
        set.words_.fill(~std::uint64_t{0});
        set.words_.back() &= last_word_mask();
        return set;
    }

    void set(int i) { words_[word(i)] |= bit(i); }
    bool test(int i) const { return (words_[word(i)] & bit(i)) != 0; }

    BitSet& operator|=(const BitSet& other) {
        for (int w = 0; w < word_count; ++w) {
            words_[w] |= other.words_[w];
        }
        return *this;
    }
    BitSet& operator&=(const BitSet& other) {
        for (int w = 0; w < word_count; ++w) {
            words_[w] &= other.words_[w];
        }
        return *this;
    }
    friend BitSet operator|(BitSet a, const BitSet& b) { return a |= b; }
    friend BitSet operator&(BitSet a, const BitSet& b) { return a &= b; }
    friend bool operator==(const BitSet&, const BitSet&) = default;

    // The members not in the set.
    BitSet complement() const {
        BitSet set;
        for (int w = 0; w < word_count; ++w) {
            set.words_[w] = ~words_[w];
        }
        set.words_.back() &= last_word_mask();
        return set;
    }
    // The members of this set that are not in other.
    BitSet without(const BitSet& other) const {
        BitSet set;
        for (int w = 0; w < word_count; ++w) {
            set.words_[w] = words_[w] & ~other.words_[w];
        }
        return set;
    }

    int count() const {
        int n = 0;
        for (const std::uint64_t w : words_) {
            n += std::popcount(w);
        }
        return n;
    }
    // How many members this set shares with other.
    int count_common(const BitSet& other) const {
        int n = 0;
        for (int w = 0; w < word_count; ++w) {
            n += std::popcount(words_[w] & other.words_[w]);
        }
        return n;
    }
    bool empty() const {
        for (const std::uint64_t w : words_) {
            if (w != 0) {
                return false;
            }
        }
        return true;
    }
    bool is_full() const { return *this == all(); }
    bool is_subset_of(const BitSet& other) const {
        for (int w = 0; w < word_count; ++w) {
            if ((words_[w] & ~other.words_[w]) != 0) {
                return false;
            }
        }
        return true;
    }

    // The smallest member, or -1 for an empty set.
    int first() const {
        for (int w = 0; w < word_count; ++w) {
            if (words_[w] != 0) {
                return w * 64 + std::countr_zero(words_[w]);
            }
        }
        return -1;
    }

    // Calls f with each member in increasing order.
    template <typename F>
    void for_each(F&& f) const {
        for (int w = 0; w < word_count; ++w) {
            for (std::uint64_t rest = words_[w]; rest != 0; rest &= rest - 1) {
                f(w * 64 + std::countr_zero(rest));
            }
        }
    }

  private:
    static constexpr int word_count = (Bits + 63) / 64;

    static constexpr std::uint64_t last_word_mask() {
        return Bits % 64 == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << (Bits % 64)) - 1;
    }
    static constexpr int word(int i) { return i / 64; }
    static constexpr std::uint64_t bit(int i) { return std::uint64_t{1} << (i % 64); }

    std::array<std::uint64_t, word_count> words_{};
};
