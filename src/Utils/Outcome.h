#ifndef TALLYPORT_UTILS_OUTCOME_H
#define TALLYPORT_UTILS_OUTCOME_H

namespace Utils {

// How a command that talks to the user ended. A failure is told to the user where it happens,
// so the caller learns only whether to go on: Told (the user was told why not) and Cancelled
// (the user chose not to) both stop it. Failures below the commands, on a file or a value, are
// a FileResult.
enum class [[nodiscard]] Outcome{Done, Told, Cancelled};

constexpr bool done(Outcome outcome) {
    return outcome == Outcome::Done;
}

} // namespace Utils

#endif
