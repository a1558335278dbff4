#pragma once
// The order of linking one picture's points: point 1 first, then each
// point only after the one before it. Plain rules for the game component.
class LinkChain {
public:
    // Starts a picture of `count` points with nothing linked.
    void Reset(int count) {
        count_ = count < 0 ? 0 : count;
        last_ = -1;
    }
    int count() const { return count_; }
    // Index of the last point linked; -1 before the first tap.
    int last() const { return last_; }
    // Index of the point to tap next; -1 at the end (or without points).
    int Next() const { return last_ + 1 < count_ ? last_ + 1 : -1; }
    bool CanLink(int index) const { return index >= 0 && index == Next(); }
    bool IsEnd() const { return last_ >= 0 && last_ + 1 >= count_; }
    // Links `index` when it is next; false (nothing changes) otherwise.
    bool Link(int index) {
        if (!CanLink(index)) return false;
        last_ = index;
        return true;
    }

private:
    int count_ = 0;
    int last_ = -1;
};
