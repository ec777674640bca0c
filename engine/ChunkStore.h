#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

// A growing row of objects that never move, kept in large chunks. A search
// keeps hundreds of thousands of game states of about a kilobyte each; one
// allocation per state, and a first touch of every fresh page, cost more
// than stepping the states. The chunks are aligned for the system's large
// pages and asked to use them, so a chunk costs one page fault, not five
// hundred. Objects are only constructed when added, by copying.
template <typename T>
class TChunkStore {
public:
    TChunkStore() = default;
    TChunkStore(const TChunkStore&) = delete;
    TChunkStore& operator=(const TChunkStore&) = delete;
    ~TChunkStore()
    {
        for (std::size_t i = 0; i < FSize; ++i)
            (*this)[i].~T();
        for (void* chunk : FChunks)
            std::free(chunk);
    }

    std::size_t Size() const { return FSize; }
    T& operator[](std::size_t i) { return Slot(i); }
    const T& operator[](std::size_t i) const { return const_cast<TChunkStore*>(this)->Slot(i); }

    template <typename... TArgs>
    T& Add(TArgs&&... args)
    {
        if (FSize == FChunks.size() * PerChunk)
            AddChunk();
        T* object = new (&Slot(FSize)) T{std::forward<TArgs>(args)...};
        ++FSize;
        return *object;
    }

private:
    static constexpr std::size_t ChunkBytes = std::size_t(2) << 20;  // a large page
    static constexpr std::size_t PerChunk = ChunkBytes / sizeof(T);
    static_assert(PerChunk > 0);

    T& Slot(std::size_t i)
    {
        return reinterpret_cast<T*>(FChunks[i / PerChunk])[i % PerChunk];
    }

    void AddChunk()
    {
        void* chunk = std::aligned_alloc(ChunkBytes, ChunkBytes);
        if (!chunk)
            throw std::bad_alloc();
        madvise(chunk, ChunkBytes, MADV_HUGEPAGE);  // a hint: without it, small pages serve
        FChunks.push_back(chunk);
    }

    std::vector<void*> FChunks;
    std::size_t FSize = 0;
};
