#include "calc/quadratic_forms.h"

#include <cstring>
#include <vector>

namespace calc {
namespace {

// One block of columns, worked on as one value whatever the vector width of the processor:
// the compiler splits it into as many registers as that width needs.
constexpr std::int64_t kBlock = 8;
using Block = double __attribute__((vector_size(kBlock * sizeof(double))));

// Subjects worked on together: each row of M loaded is used for all of them, and their sums
// are independent chains of additions that the processor can overlap.
constexpr std::int64_t kGroup = 8;

// d'Md for `count` subjects from data on. Each element of T keeps the order of its own sum
// (k ascending); only independent elements and subjects run side by side.
template <std::int64_t count>
[[gnu::always_inline]] inline void Group(const double* matrix, std::int64_t width,
                                         const double* data, std::int64_t variables,
                                         double* scratch, double* out) {
  for (std::int64_t c = 0; c < width; c += kBlock) {
    Block t[count] = {};
    for (std::int64_t k = 0; k < variables; ++k) {
      Block row;
      std::memcpy(&row, matrix + k * width + c, sizeof row);
#pragma GCC unroll 16
      for (std::int64_t g = 0; g < count; ++g) t[g] = row * data[g * variables + k] + t[g];
    }
    for (std::int64_t g = 0; g < count; ++g) {
      std::memcpy(scratch + g * width + c, &t[g], sizeof(Block));
    }
  }
  double sum[count] = {};
  for (std::int64_t k = 0; k < variables; ++k) {
#pragma GCC unroll 16
    for (std::int64_t g = 0; g < count; ++g) {
      sum[g] = data[g * variables + k] * scratch[g * width + k] + sum[g];
    }
  }
  for (std::int64_t g = 0; g < count; ++g) out[g] = sum[g];
}

}  // namespace

std::int64_t PaddedWidth(std::int64_t variables) {
  return (variables + kBlock - 1) / kBlock * kBlock;
}

// Built for the widest vectors the processor offers, chosen once at load time; the results
// are the same bits on every processor, since only independent sums run side by side.
#if defined(__x86_64__) && defined(__ELF__)
[[gnu::target_clones("avx512f", "avx2", "default")]]
#endif
void QuadraticForms(const double* matrix, const double* data, std::int64_t variables,
                    std::int64_t subjects, double* out) {
  const std::int64_t width = PaddedWidth(variables);
  std::vector<double> scratch(static_cast<std::size_t>(kGroup * width));  // T of each subject
  std::int64_t s = 0;
  for (; s + kGroup <= subjects; s += kGroup) {
    Group<kGroup>(matrix, width, data + s * variables, variables, scratch.data(), out + s);
  }
  for (; s < subjects; ++s) {
    Group<1>(matrix, width, data + s * variables, variables, scratch.data(), out + s);
  }
}

}  // namespace calc
