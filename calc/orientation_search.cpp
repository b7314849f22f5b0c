#include "calc/orientation_search.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <mutex>

#include "calc/search_workers.h"

namespace {

constexpr int max_slots = 5;

using Orientations = std::array<int, max_slots>;

// The green verdict for readings already combined over a tolerance: reads[s] is what slot s
// reads at every orientation it may take, edges[s] every edge it may have.
bool verdict(std::span<const LabelAngleSet> reads, std::span<const LabelAngleSet> edges) {
    LabelAngleSet all_read;
    for (const LabelAngleSet& r : reads) {
        all_read |= r;
    }
    if (!all_read.is_full()) {
        return false;
    }
    for (std::size_t s = 0; s < reads.size(); ++s) {
        LabelAngleSet others;
        for (std::size_t m = 0; m < reads.size(); ++m) {
            if (m != s) {
                others |= reads[m];
            }
        }
        if (!edges[s].is_subset_of(others)) {
            return false;
        }
    }
    return true;
}

// One slot's readings widened by a tolerance k: what it reads at every orientation within k
// of o, the edges it has at any of them, and which orientations keep all of them on the grid.
struct ToleranceTable {
    std::vector<LabelAngleSet> reads;
    std::vector<LabelAngleSet> edges;
    OrientationSet allowed;
    std::array<OrientationSet, circle_label_angles> covering{};  // allowed, reading angle j
    int widest = 0;  // the most angles read at one allowed orientation
};

BIT_COUNTING_LOOP ToleranceTable tolerance_table(const SlotReadings& slot, int k) {
    const int n = static_cast<int>(slot.reads.size());
    ToleranceTable table;
    table.reads.resize(slot.reads.size());
    table.edges.resize(slot.reads.size());
    for (int o = k; o + k < n; ++o) {
        LabelAngleSet reads = LabelAngleSet::all();
        LabelAngleSet edges;
        for (int d = o - k; d <= o + k; ++d) {
            reads &= slot.reads[static_cast<std::size_t>(d)];
            edges |= slot.edges[static_cast<std::size_t>(d)];
        }
        table.allowed.set(o);
        reads.for_each([&](int j) { table.covering[static_cast<std::size_t>(j)].set(o); });
        table.widest = std::max(table.widest, reads.count());
        table.reads[static_cast<std::size_t>(o)] = reads;
        table.edges[static_cast<std::size_t>(o)] = edges;
    }
    return table;
}

// Slots with equal readings can swap their orientations without changing anything; each
// slot's class is the first slot equal to it.
std::array<int, max_slots> slot_classes(std::span<const SlotReadings> slots) {
    std::array<int, max_slots> classes{};
    for (std::size_t s = 0; s < slots.size(); ++s) {
        classes[s] = static_cast<int>(s);
        for (std::size_t t = 0; t < s; ++t) {
            if (slots[t] == slots[s]) {
                classes[s] = static_cast<int>(t);
                break;
            }
        }
    }
    return classes;
}

// A green choice as the search ranks it: the least turning from the current orientations
// first, then the smallest orientations in slot order.
struct Ranked {
    int turning = 0;
    Orientations orientations{};
    friend auto operator<=>(const Ranked&, const Ranked&) = default;
};

// The slots' tables at one tolerance, and the orientations the slots have now.
struct Problem {
    int slot_count = 0;
    std::array<const ToleranceTable*, max_slots> tables{};
    std::array<int, max_slots> classes{};
    std::array<int, max_slots> grid{};     // each slot's number of orientations
    std::array<int, max_slots> current{};  // -1: the slot turns from nowhere

    // How far slot s turns from its current orientation to o, around the half circle of
    // a scan line's orientations.
    int turning(int s, int o) const {
        if (current[s] < 0) {
            return 0;
        }
        const int apart = std::abs(o - current[s]);
        return std::min(apart, grid[s] - apart);
    }

    // The best ranking of a choice, whose orientations equal slots may swap among them.
    Ranked rank(const Orientations& chosen) const {
        // Each class's slots and the orientations they share, sorted.
        std::array<std::vector<int>, max_slots> members;
        std::array<std::vector<int>, max_slots> shared;
        for (int s = 0; s < slot_count; ++s) {
            members[classes[s]].push_back(s);
            shared[classes[s]].push_back(chosen[s]);
        }
        for (std::vector<int>& orientations : shared) {
            std::sort(orientations.begin(), orientations.end());
        }
        Ranked best{std::numeric_limits<int>::max(), {}};
        Orientations trial = chosen;
        rank_from(0, members, shared, trial, best);
        return best;
    }

  private:
    // Tries every order of each class's orientations along its slots, from class c on.
    void rank_from(int c, const std::array<std::vector<int>, max_slots>& members,
                   const std::array<std::vector<int>, max_slots>& shared, Orientations& trial,
                   Ranked& best) const {
        if (c == slot_count) {
            Ranked ranked{0, trial};
            for (int s = 0; s < slot_count; ++s) {
                ranked.turning += turning(s, trial[s]);
            }
            best = std::min(best, ranked);
            return;
        }
        std::vector<int> order = shared[c];
        do {
            for (std::size_t i = 0; i < order.size(); ++i) {
                trial[members[c][i]] = order[i];
            }
            rank_from(c + 1, members, shared, trial, best);
        } while (std::next_permutation(order.begin(), order.end()));
    }
};

// A partial choice of orientations. The search takes a label angle still needed (read by
// nobody, or an edge of a chosen slot read by no other), the one the fewest free orientations
// read, and branches on the free slot that reads it; a slot passed over for an angle is
// excluded from the orientations that read it, so every choice is reached once.
struct Node {
    Orientations chosen{-1, -1, -1, -1, -1};
    std::array<OrientationSet, max_slots> excluded{};
    LabelAngleSet covered;
    int assigned = 0;
};

enum class Goal { any, preferred };

// Explores the choices below nodes, on one thread.
class CoverSearcher {
  public:
    CoverSearcher(const Problem& problem, Goal goal, std::atomic<bool>& stop,
                  const std::atomic<bool>* cancel)
        : problem_(problem), goal_(goal), stop_(stop), cancel_(cancel) {}

    // Gathers the nodes at the given depth instead of exploring below them.
    void split_at(int depth, std::vector<Node>& frontier) {
        split_depth_ = depth;
        frontier_ = &frontier;
    }

    BIT_COUNTING_LOOP void explore(Node& node) {
        if (stopped()) {
            return;
        }
        if (frontier_ != nullptr && node.assigned == split_depth_ &&
            node.assigned < problem_.slot_count) {
            frontier_->push_back(node);
            return;
        }
        const LabelAngleSet needed = unmet(node);
        if (node.assigned == problem_.slot_count) {
            if (needed.empty()) {
                record(node);
            }
            return;
        }
        if (needed.empty()) {
            choose_freely(node);
            return;
        }
        if (!can_cover(node, needed)) {
            return;
        }
        const int u = most_constrained(node, needed);
        const auto before = node.excluded;
        for (int s = 0; s < problem_.slot_count; ++s) {
            if (node.chosen[s] >= 0) {
                continue;
            }
            const ToleranceTable& table = *problem_.tables[s];
            const OrientationSet& covering = table.covering[static_cast<std::size_t>(u)];
            if (!has_twin_before(node, before, s)) {
                covering.without(node.excluded[s]).for_each([&](int o) {
                    choose(node, s, o, [&] { explore(node); });
                });
            }
            node.excluded[s] |= covering;
        }
        node.excluded = before;
    }

    bool found() const { return found_; }
    const Ranked& best() const { return best_; }

  private:
    bool stopped() const {
        return stop_.load(std::memory_order_relaxed) ||
               (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed));
    }

    // An earlier free slot equal to s in the same state has taken the branch already; what
    // s would find is that branch with the two swapped.
    bool has_twin_before(const Node& node, const std::array<OrientationSet, max_slots>& before,
                         int s) const {
        for (int t = 0; t < s; ++t) {
            if (node.chosen[t] < 0 && problem_.classes[t] == problem_.classes[s] &&
                before[t] == before[s]) {
                return true;
            }
        }
        return false;
    }

    // Whether the free slots could read all of the uncovered angles, taking for each slot the
    // most of them it reads at any orientation left to it.
    BIT_COUNTING_LOOP bool can_cover(const Node& node, const LabelAngleSet& uncovered) const {
        const int needed = uncovered.count();
        int capacity = 0;
        for (int s = 0; s < problem_.slot_count; ++s) {
            if (node.chosen[s] < 0) {
                capacity += problem_.tables[s]->widest;
            }
        }
        if (capacity < needed) {
            return false;
        }
        capacity = 0;
        for (int s = 0; s < problem_.slot_count; ++s) {
            if (node.chosen[s] >= 0) {
                continue;
            }
            const ToleranceTable& table = *problem_.tables[s];
            int most = 0;
            table.allowed.without(node.excluded[s]).for_each([&](int o) {
                most = std::max(most,
                                table.reads[static_cast<std::size_t>(o)].count_common(uncovered));
            });
            capacity += most;
        }
        return capacity >= needed;
    }

    template <typename Then>
    void choose(Node& node, int s, int o, Then&& then) {
        const LabelAngleSet covered = node.covered;
        node.chosen[s] = o;
        node.covered |= problem_.tables[s]->reads[static_cast<std::size_t>(o)];
        ++node.assigned;
        then();
        --node.assigned;
        node.covered = covered;
        node.chosen[s] = -1;
    }

    // The label angles that the free slots must still read: those nobody reads, and the
    // edges of a chosen slot's reading areas that no other chosen slot reads.
    LabelAngleSet unmet(const Node& node) const {
        LabelAngleSet needed = node.covered.complement();
        for (int s = 0; s < problem_.slot_count; ++s) {
            if (node.chosen[s] < 0) {
                continue;
            }
            LabelAngleSet others;
            for (int m = 0; m < problem_.slot_count; ++m) {
                if (m != s && node.chosen[m] >= 0) {
                    others |= reads_of(node, m);
                }
            }
            needed |=
                problem_.tables[s]->edges[static_cast<std::size_t>(node.chosen[s])].without(others);
        }
        return needed;
    }

    // The needed angle that the fewest orientations of the free slots read, so that the
    // search branches as little as it can.
    BIT_COUNTING_LOOP int most_constrained(const Node& node, const LabelAngleSet& needed) const {
        int best_angle = -1;
        int fewest = 1 << 30;
        needed.for_each([&](int j) {
            if (fewest == 0) {
                return;
            }
            int choices = 0;
            for (int s = 0; s < problem_.slot_count; ++s) {
                if (node.chosen[s] < 0) {
                    choices += problem_.tables[s]
                                   ->covering[static_cast<std::size_t>(j)]
                                   .without(node.excluded[s])
                                   .count();
                }
            }
            if (choices < fewest) {
                fewest = choices;
                best_angle = j;
            }
        });
        return best_angle;
    }

    const LabelAngleSet& reads_of(const Node& node, int s) const {
        return problem_.tables[s]->reads[static_cast<std::size_t>(node.chosen[s])];
    }

    // Nothing is missing so far: the first free slot may take any orientation left to it.
    void choose_freely(Node& node) {
        int s = 0;
        while (node.chosen[s] >= 0) {
            ++s;
        }
        problem_.tables[s]->allowed.without(node.excluded[s]).for_each([&](int o) {
            choose(node, s, o, [&] { explore(node); });
        });
    }

    void record(const Node& node) {
        const Ranked candidate = problem_.rank(node.chosen);
        if (!found_ || candidate < best_) {
            best_ = candidate;
        }
        found_ = true;
        if (goal_ == Goal::any) {
            stop_.store(true, std::memory_order_relaxed);
        }
    }

    const Problem& problem_;
    Goal goal_;
    std::atomic<bool>& stop_;
    const std::atomic<bool>* cancel_;
    int split_depth_ = -1;
    std::vector<Node>* frontier_ = nullptr;
    bool found_ = false;
    Ranked best_{};
};

struct PassResult {
    bool cancelled = false;
    bool found = false;
    Ranked best;
};

bool is_cancelled(const SearchControl& control) {
    return control.cancel != nullptr && control.cancel->load();
}

// What the passes of one search share: the workers, and the room for the nodes shared out to
// them, kept from pass to pass so that a pass need not fault fresh memory in.
struct PassTools {
    SearchWorkers& workers;
    std::vector<Node> frontier;
};

// One complete pass over the choices: the first few levels on this thread, the nodes below
// them shared out to the workers.
PassResult search_pass(const Problem& problem, Goal goal, const SearchControl& control,
                       PassTools& tools) {
    SearchWorkers& workers = tools.workers;
    std::vector<Node>& frontier = tools.frontier;
    frontier.clear();
    std::atomic<bool> stop{false};
    CoverSearcher splitter(problem, goal, stop, control.cancel);
    splitter.split_at(std::min(2, problem.slot_count), frontier);
    Node root;
    splitter.explore(root);

    std::vector<CoverSearcher> searchers;
    for (int t = 0; t < workers.threads(); ++t) {
        searchers.emplace_back(problem, goal, stop, control.cancel);
    }
    std::size_t done = 0;
    std::mutex progress_mutex;
    workers.share_out(frontier.size(), [&](int thread, std::size_t i) {
        // A copy of its own, as exploring writes to the node: neighbours in the vector would
        // share cache lines between threads.
        Node node = frontier[i];
        searchers[static_cast<std::size_t>(thread)].explore(node);
        if (control.progress) {
            const std::lock_guard lock(progress_mutex);
            ++done;
            control.progress(static_cast<double>(done) / static_cast<double>(frontier.size()));
        }
    });

    PassResult result;
    result.cancelled = is_cancelled(control);
    searchers.push_back(splitter);
    for (const CoverSearcher& searcher : searchers) {
        if (searcher.found() && (!result.found || searcher.best() < result.best)) {
            result.best = searcher.best();
            result.found = true;
        }
    }
    return result;
}

std::vector<ToleranceTable> tolerance_tables(std::span<const SlotReadings> slots, int k) {
    std::vector<ToleranceTable> tables;
    tables.reserve(slots.size());
    for (const SlotReadings& slot : slots) {
        tables.push_back(tolerance_table(slot, k));
    }
    return tables;
}

// The slots' tables with the orientations the slots have now (-1 for none); the current
// orientations may be empty.
Problem problem_of(const std::vector<ToleranceTable>& tables,
                   const std::array<int, max_slots>& classes, std::span<const int> current) {
    Problem problem;
    problem.slot_count = static_cast<int>(tables.size());
    problem.classes = classes;
    problem.current.fill(-1);
    for (std::size_t s = 0; s < tables.size(); ++s) {
        problem.tables[s] = &tables[s];
        problem.grid[s] = static_cast<int>(tables[s].reads.size());
        if (s < current.size()) {
            problem.current[s] = current[s];
        }
    }
    return problem;
}

// The table without the orientations given: a slot may no longer take them.
ToleranceTable without_orientations(ToleranceTable table, const OrientationSet& left_out) {
    table.allowed = table.allowed.without(left_out);
    for (OrientationSet& covering : table.covering) {
        covering = covering.without(left_out);
    }
    return table;
}
std::span<const int> first_slots(const Orientations& orientations, std::size_t count) {
    return std::span<const int>(orientations).first(count);
}

// What each slot reads, and its reading-area edges, at its orientation.
void readings_at(std::span<const SlotReadings> slots, std::span<const int> orientations,
                 std::vector<LabelAngleSet>& reads, std::vector<LabelAngleSet>& edges) {
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const auto o = static_cast<std::size_t>(orientations[s]);
        reads.push_back(slots[s].reads[o]);
        edges.push_back(slots[s].edges[o]);
    }
}

}  // namespace

bool gives_green_verdict(std::span<const SlotReadings> slots, std::span<const int> orientations) {
    std::vector<LabelAngleSet> reads;
    std::vector<LabelAngleSet> edges;
    readings_at(slots, orientations, reads, edges);
    return verdict(reads, edges);
}

int mounting_tolerance(std::span<const SlotReadings> slots, std::span<const int> orientations) {
    if (!gives_green_verdict(slots, orientations)) {
        return -1;
    }
    std::vector<LabelAngleSet> reads;
    std::vector<LabelAngleSet> edges;
    readings_at(slots, orientations, reads, edges);
    // Widen every slot by one degree on both sides until the verdict fails.
    for (int k = 1;; ++k) {
        for (std::size_t s = 0; s < slots.size(); ++s) {
            const int below = orientations[s] - k;
            const int above = orientations[s] + k;
            if (below < 0 || above >= static_cast<int>(slots[s].reads.size())) {
                return k - 1;
            }
            for (const int o : {below, above}) {
                reads[s] &= slots[s].reads[static_cast<std::size_t>(o)];
                edges[s] |= slots[s].edges[static_cast<std::size_t>(o)];
            }
        }
        if (!verdict(reads, edges)) {
            return k - 1;
        }
    }
}

std::vector<int> pair_tolerances(std::span<const SlotReadings> slots) {
    assert(slots.size() == 2);
    const int first_count = static_cast<int>(slots[0].reads.size());
    const int second_count = static_cast<int>(slots[1].reads.size());
    std::vector<int> tolerances;
    tolerances.reserve(static_cast<std::size_t>(first_count * second_count));
    for (int first = 0; first < first_count; ++first) {
        for (int second = 0; second < second_count; ++second) {
            tolerances.push_back(mounting_tolerance(slots, std::array{first, second}));
        }
    }
    return tolerances;
}

ToleranceSearch search_widest_tolerance(std::span<const SlotReadings> slots,
                                        std::span<const int> current,
                                        const SearchControl& control) {
    SearchWorkers workers(control.threads, control.share);
    return search_widest_tolerance(slots, current, control, workers);
}

ToleranceSearch search_widest_tolerance(std::span<const SlotReadings> slots,
                                        std::span<const int> current, const SearchControl& control,
                                        SearchWorkers& workers) {
    assert(!slots.empty() && slots.size() <= max_slots);
    const auto classes = slot_classes(slots);
    ToleranceSearch search;

    // Any green choice at all, then any with a tolerance wider than the widest seen so far,
    // until there is none; then the preferred choice of that widest tolerance, among those
    // that bring no note if there are any.
    std::vector<ToleranceTable> tables = tolerance_tables(slots, 0);
    PassTools tools{workers, {}};
    PassResult pass = search_pass(problem_of(tables, classes, {}), Goal::any, control, tools);
    while (pass.found && !pass.cancelled) {
        search.found = true;
        search.tolerance =
            mounting_tolerance(slots, first_slots(pass.best.orientations, slots.size()));
        tables = tolerance_tables(slots, search.tolerance + 1);
        pass = search_pass(problem_of(tables, classes, {}), Goal::any, control, tools);
    }
    if (search.found && !pass.cancelled) {
        tables = tolerance_tables(slots, search.tolerance);
        std::vector<ToleranceTable> quiet;
        for (std::size_t s = 0; s < slots.size(); ++s) {
            quiet.push_back(without_orientations(tables[s], slots[s].noted));
        }
        pass = search_pass(problem_of(quiet, classes, current), Goal::preferred, control, tools);
        if (!pass.found && !pass.cancelled) {
            pass =
                search_pass(problem_of(tables, classes, current), Goal::preferred, control, tools);
        }
        const auto chosen = first_slots(pass.best.orientations, slots.size());
        search.orientations.assign(chosen.begin(), chosen.end());
    }
    search.cancelled = pass.cancelled;
    search.threads = workers.most_working();
    return search;
}

namespace {

// The orientations of one slot that the coverage search tries: those whose readings no other
// orientation of the slot contains (the first of equal ones), in increasing order.
struct CoverageChoices {
    std::vector<int> orientations;
    std::vector<LabelAngleSet> reads;
};

CoverageChoices coverage_choices(const SlotReadings& slot) {
    CoverageChoices choices;
    const std::size_t count = slot.reads.size();
    for (std::size_t o = 0; o < count; ++o) {
        const LabelAngleSet& reads = slot.reads[o];
        bool contained = false;
        for (std::size_t p = 0; p < count && !contained; ++p) {
            const LabelAngleSet& other = slot.reads[p];
            contained = p != o && reads.is_subset_of(other) && (reads != other || p < o);
        }
        if (!contained) {
            choices.orientations.push_back(static_cast<int>(o));
            choices.reads.push_back(reads);
        }
    }
    return choices;
}

// Branch and bound over the slots in order. Each slot keeps its choices sorted by what they
// add, most first; what a choice adds only shrinks further down, so a list sorted higher up
// bounds it, and a choice's own count is taken only when that bound could still beat the
// best found. A slot's choices are tried no further once what they add, with the most each
// later slot could add on its own, cannot beat the best; nor can more be added than the later
// slots read at any of their orientations. The last two slots are bounded together by the most
// they add as a pair. A choice that adds only angles an already tried choice of the slot adds
// is passed over. A slot equal to an earlier one takes no earlier choice than it, as swapping
// the two changes nothing.
class CoverageSearcher {
  public:
    CoverageSearcher(std::span<const SlotReadings> slots, const SearchControl& control)
        : slot_count_(static_cast<int>(slots.size())),
          classes_(slot_classes(slots)),
          control_(control) {
        for (const SlotReadings& slot : slots) {
            choices_.push_back(coverage_choices(slot));
        }
        readable_from_.resize(slots.size() + 1);
        for (int s = slot_count_ - 1; s >= 0; --s) {
            LabelAngleSet readable = readable_from_[static_cast<std::size_t>(s) + 1];
            for (const LabelAngleSet& reads : choices_[static_cast<std::size_t>(s)].reads) {
                readable |= reads;
            }
            readable_from_[static_cast<std::size_t>(s)] = readable;
        }
    }

    // The search on the calling thread alone.
    CoverageSearch run() {
        explore(0, LabelAngleSet(), {});
        return result();
    }

    // The search with the first slot's choices shared out to the workers, each choice's
    // subtree explored on one of them, whose result is the one the search on one thread gives.
    // That search keeps the first choice (in the order it tries them) that reads the most; so
    // each subtree starts from, and keeps taking in, the best that the choices before it have
    // found so far, never more than the one thread would have had there, and of the subtrees
    // that read the most the first one gives the result.
    CoverageSearch run_shared(SearchWorkers& workers) {
        if (slot_count_ < 2) {
            return run();
        }
        const LabelAngleSet nothing;
        const LabelAngleSet unread = nothing.complement();
        const int cap = readable_from_.front().count_common(unread);
        GainLists lists{};
        for (std::size_t t = 0; t < choices_.size(); ++t) {
            lists[t] = &sorted_gains(choices_[t], unread, gains_[0][t]);
        }
        const int rest = rest_bound(0, lists, unread, true);
        // The first slot's choices in the order tried, but those that add only what an
        // earlier one adds: the one thread passes over them, or cuts them off by its bound.
        std::vector<Gain> firsts;
        std::vector<const LabelAngleSet*> kept;
        for (const Gain& gain : *lists[0]) {
            const LabelAngleSet& reads = choices_[0].reads[static_cast<std::size_t>(gain.choice)];
            if (std::none_of(kept.begin(), kept.end(), [&reads](const LabelAngleSet* earlier) {
                    return reads.is_subset_of(*earlier);
                })) {
                kept.push_back(&reads);
                firsts.push_back(gain);
            }
        }
        std::vector<std::atomic<int>> firsts_best(firsts.size());
        for (std::atomic<int>& best : firsts_best) {
            best.store(-1);
        }
        std::vector<std::array<int, max_slots>> firsts_chosen(firsts.size());
        std::vector<CoverageSearcher> searchers(static_cast<std::size_t>(workers.threads()), *this);
        std::size_t done = 0;
        std::mutex progress_mutex;
        workers.share_out(firsts.size(), [&](int thread, std::size_t f) {
            CoverageSearcher& searcher = searchers[static_cast<std::size_t>(thread)];
            searcher.earlier_best_ = std::span<const std::atomic<int>>(firsts_best).first(f);
            searcher.own_best_ = &firsts_best[f];
            searcher.best_ = -1;
            searcher.take_earlier_best();
            const int found_before = searcher.best_;
            const Gain& first = firsts[f];
            if (std::min(first.added + rest, cap) > searcher.best_ && !is_cancelled(control_)) {
                searcher.chosen_[0] = first.choice;
                searcher.explore(1, choices_[0].reads[static_cast<std::size_t>(first.choice)],
                                 lists);
                if (searcher.best_ > found_before) {
                    firsts_chosen[f] = searcher.best_chosen_;
                }
            }
            if (control_.progress) {
                const std::lock_guard lock(progress_mutex);
                ++done;
                control_.progress(static_cast<double>(done) / static_cast<double>(firsts.size()));
            }
        });
        for (std::size_t f = 0; f < firsts.size(); ++f) {
            if (firsts_best[f].load() > best_) {
                best_ = firsts_best[f].load();
                best_chosen_ = firsts_chosen[f];
            }
        }
        return result();
    }

  private:
    struct Gain {
        int added;  // what the choice adds, or more
        int choice;
    };
    using GainList = std::vector<Gain>;
    using GainLists = std::array<const GainList*, max_slots>;

    CoverageSearch result() const {
        CoverageSearch search;
        search.cancelled = is_cancelled(control_);
        search.covered = best_;
        for (int s = 0; s < slot_count_; ++s) {
            search.orientations.push_back(
                choices_[static_cast<std::size_t>(s)].orientations[static_cast<std::size_t>(
                    best_chosen_[static_cast<std::size_t>(s)])]);
        }
        return search;
    }

    // Sharing out: what the subtrees of earlier first choices have found counts as found.
    void take_earlier_best() {
        for (const std::atomic<int>& earlier : earlier_best_) {
            best_ = std::max(best_, earlier.load(std::memory_order_relaxed));
        }
    }

    // The most the slots after s add together to the unread angles, from the lists.
    int rest_bound(std::size_t slot, const GainLists& lists, const LabelAngleSet& unread,
                   bool fresh) const {
        int rest = 0;
        std::size_t singles_end = choices_.size();
        if (fresh && choices_.size() - slot >= 3) {
            singles_end -= 2;
            rest += most_added_by_two(singles_end, lists, unread);
        }
        for (std::size_t t = slot + 1; t < singles_end; ++t) {
            rest += fresh ? (lists[t]->empty() ? 0 : lists[t]->front().added)
                          : most_added(choices_[t], *lists[t], unread);
        }
        return rest;
    }

    // Slots 0 ... s - 1 are chosen and read `covered`; lists[t] bounds what each later slot's
    // choices add (none at the start).
    BIT_COUNTING_LOOP void explore(int s, const LabelAngleSet& covered, GainLists lists) {
        if (is_cancelled(control_)) {
            return;
        }
        if (s == 2) {
            take_earlier_best();
        }
        const auto slot = static_cast<std::size_t>(s);
        const LabelAngleSet unread = covered.complement();
        const int have = covered.count();
        const int cap = readable_from_[slot].count_common(unread);
        if (have + cap <= best_) {
            return;
        }
        // With three slots or more to choose, fresh counts pay for themselves.
        const bool fresh = lists[slot] == nullptr || slot_count_ - s >= 3;
        if (fresh) {
            for (std::size_t t = slot; t < choices_.size(); ++t) {
                lists[t] = &sorted_gains(choices_[t], unread, gains_[slot][t]);
            }
        }
        const int rest = rest_bound(slot, lists, unread, fresh);

        const CoverageChoices& choices = choices_[slot];
        const int first = first_choice(s);
        const GainList& list = *lists[slot];
        std::vector<LabelAngleSet>& tried = tried_[slot];
        tried.clear();
        for (std::size_t g = 0; g < list.size(); ++g) {
            const Gain& bound = list[g];
            if (have + std::min(bound.added + rest, cap) <= best_) {
                break;
            }
            if (bound.choice < first) {
                continue;
            }
            const auto& reads = choices.reads[static_cast<std::size_t>(bound.choice)];
            const int added = fresh ? bound.added : reads.count_common(unread);
            if (have + std::min(added + rest, cap) <= best_) {
                continue;
            }
            if (s + 1 < slot_count_) {
                const LabelAngleSet adds = reads.without(covered);
                if (std::any_of(tried.begin(), tried.end(),
                                [&adds](const LabelAngleSet& t) { return adds.is_subset_of(t); })) {
                    continue;
                }
                tried.push_back(adds);
            }
            chosen_[slot] = bound.choice;
            if (s + 1 == slot_count_) {
                best_ = have + added;
                best_chosen_ = chosen_;
                if (own_best_ != nullptr) {
                    own_best_->store(best_, std::memory_order_relaxed);
                }
            } else {
                explore(s + 1, covered | reads, lists);
            }
            if (s == 0 && control_.progress) {
                control_.progress(static_cast<double>(g + 1) / static_cast<double>(list.size()));
            }
        }
    }

    // What each choice adds to the unread angles, most first.
    BIT_COUNTING_LOOP static const GainList& sorted_gains(const CoverageChoices& choices,
                                                          const LabelAngleSet& unread,
                                                          GainList& gains) {
        gains.clear();
        for (std::size_t c = 0; c < choices.reads.size(); ++c) {
            gains.push_back({choices.reads[c].count_common(unread), static_cast<int>(c)});
        }
        std::stable_sort(gains.begin(), gains.end(),
                         [](const Gain& a, const Gain& b) { return a.added > b.added; });
        return gains;
    }

    // The most any choice adds to the unread angles, counted along bounds sorted most first
    // until no bound exceeds the most found.
    BIT_COUNTING_LOOP static int most_added(const CoverageChoices& choices, const GainList& bounds,
                                            const LabelAngleSet& unread) {
        int most = 0;
        for (const Gain& bound : bounds) {
            if (bound.added <= most) {
                break;
            }
            most = std::max(
                most, choices.reads[static_cast<std::size_t>(bound.choice)].count_common(unread));
        }
        return most;
    }

    // The most slots a and a + 1 add together, from their gains sorted most first.
    BIT_COUNTING_LOOP int most_added_by_two(std::size_t a, const GainLists& lists,
                                            const LabelAngleSet& unread) const {
        const GainList& first = *lists[a];
        const GainList& second = *lists[a + 1];
        if (first.empty() || second.empty()) {
            return 0;
        }
        int most = 0;
        for (const Gain& bound_a : first) {
            if (bound_a.added + second.front().added <= most) {
                break;
            }
            const LabelAngleSet left =
                unread.without(choices_[a].reads[static_cast<std::size_t>(bound_a.choice)]);
            for (const Gain& bound_b : second) {
                if (bound_a.added + bound_b.added <= most) {
                    break;
                }
                most = std::max(most,
                                bound_a.added + choices_[a + 1]
                                                    .reads[static_cast<std::size_t>(bound_b.choice)]
                                                    .count_common(left));
            }
        }
        return most;
    }

    // The first choice slot s may take: that of the last earlier slot equal to it, if any.
    int first_choice(int s) const {
        for (int t = s - 1; t >= 0; --t) {
            if (classes_[static_cast<std::size_t>(t)] == classes_[static_cast<std::size_t>(s)]) {
                return chosen_[static_cast<std::size_t>(t)];
            }
        }
        return 0;
    }

    int slot_count_;
    std::array<int, max_slots> classes_;
    const SearchControl& control_;
    std::vector<CoverageChoices> choices_;
    std::vector<LabelAngleSet> readable_from_;  // [s]: what slots s ... read at any orientation
    // gains_[s][t]: slot t's sorted gains counted where slot s is chosen, reused.
    std::array<std::array<GainList, max_slots>, max_slots> gains_;
    std::array<std::vector<LabelAngleSet>, max_slots> tried_;  // what the tried choices add
    std::array<int, max_slots> chosen_{};
    std::array<int, max_slots> best_chosen_{};
    int best_ = -1;
    // Sharing out: the bests of the subtrees of earlier first choices, and this one's.
    std::span<const std::atomic<int>> earlier_best_;
    std::atomic<int>* own_best_ = nullptr;
};

}  // namespace

CoverageSearch search_best_coverage(std::span<const SlotReadings> slots,
                                    const SearchControl& control) {
    SearchWorkers workers(control.threads, control.share);
    return search_best_coverage(slots, control, workers);
}

BIT_COUNTING_LOOP CoverageSearch search_best_coverage(std::span<const SlotReadings> slots,
                                                      const SearchControl& control,
                                                      SearchWorkers& workers) {
    assert(!slots.empty() && slots.size() <= max_slots);
    // The narrowest slots first: their choices add least, so the bounds tighten soonest.
    std::vector<std::size_t> order(slots.size());
    std::vector<int> widest(slots.size(), 0);
    for (std::size_t s = 0; s < slots.size(); ++s) {
        order[s] = s;
        for (const LabelAngleSet& reads : slots[s].reads) {
            widest[s] = std::max(widest[s], reads.count());
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [&widest](std::size_t a, std::size_t b) { return widest[a] < widest[b]; });
    std::vector<SlotReadings> ordered;
    for (const std::size_t s : order) {
        ordered.push_back(slots[s]);
    }
    const CoverageSearch found = CoverageSearcher(ordered, control).run_shared(workers);
    CoverageSearch search = found;
    for (std::size_t s = 0; s < order.size(); ++s) {
        search.orientations[order[s]] = found.orientations[s];
    }
    return search;
}
