#pragma once

#include <cstdint>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

// A Stage pixel, recorded by the scanner as a switch block.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

// The switch blocks of one colour, in scan order. Recorded once per scan and
// only read afterwards, so the copies of a branched game share one list
// (tens of thousands of points on the largest levels).
class TPointList {
public:
    TPointList() = default;
    TPointList(std::initializer_list<TPoint> points) : FPoints(std::make_shared<std::vector<TPoint>>(points)) {}

    void push_back(const TPoint& point)
    {
        if (!FPoints || FPoints.use_count() > 1)
            FPoints = std::make_shared<std::vector<TPoint>>(FPoints ? *FPoints : std::vector<TPoint>{});
        FPoints->push_back(point);
    }
    void clear() { FPoints.reset(); }

    std::size_t size() const { return FPoints ? FPoints->size() : 0; }
    bool empty() const { return size() == 0; }
    const TPoint* begin() const { return FPoints ? FPoints->data() : nullptr; }
    const TPoint* end() const { return begin() + size(); }
    const TPoint& operator[](std::size_t i) const { return (*FPoints)[i]; }

    bool operator==(const TPointList& other) const
    {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    std::shared_ptr<std::vector<TPoint>> FPoints;
};
