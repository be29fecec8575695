// Writes the program's four sound cues as 16-bit PCM mono WAV files into the
// folder given on the command line. Every sample comes from a fixed formula
// and a fixed-seed generator, so the files are the same on every build.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Noise {
    std::uint32_t state;
    double Next() // uniform in [-1, 1)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

// A shot: a sharp crack of noise over a low thump, dying away.
std::vector<double> Shot(std::uint32_t seed, double thumpHz, double length)
{
    Noise noise{seed};
    std::vector<double> samples(static_cast<std::size_t>(length * kRate));
    double lowPassed = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.002);
        lowPassed += 0.35 * (noise.Next() - lowPassed);
        const double crack = lowPassed * std::exp(-t / 0.045);
        const double thump = std::sin(2.0 * std::numbers::pi * thumpHz * t * (1.0 - 0.4 * t)) * std::exp(-t / 0.09);
        samples[i] = attack * (0.8 * crack + 0.5 * thump);
    }
    return samples;
}

// A soft chime of two notes, one after the other.
std::vector<double> Chime(double firstHz, double secondHz, double noteLength)
{
    std::vector<double> samples(static_cast<std::size_t>(2.6 * noteLength * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double value = 0.0;
        for (int note = 0; note < 2; ++note) {
            const double start = note * noteLength;
            if (t < start)
                continue;
            const double u = t - start;
            const double hz = note == 0 ? firstHz : secondHz;
            const double envelope = std::min(1.0, u / 0.01) * std::exp(-u / (0.6 * noteLength));
            value += envelope *
                     (std::sin(2.0 * std::numbers::pi * hz * u) + 0.25 * std::sin(4.0 * std::numbers::pi * hz * u));
        }
        samples[i] = 0.3 * value;
    }
    return samples;
}

void Put16(std::FILE* file, std::uint16_t value)
{
    std::fputc(value & 0xFF, file);
    std::fputc(value >> 8, file);
}

void Put32(std::FILE* file, std::uint32_t value)
{
    Put16(file, static_cast<std::uint16_t>(value & 0xFFFF));
    Put16(file, static_cast<std::uint16_t>(value >> 16));
}

bool WriteWav(const std::string& path, const std::vector<double>& samples)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::fputs("RIFF", file);
    Put32(file, 36 + dataBytes);
    std::fputs("WAVEfmt ", file);
    Put32(file, 16);
    Put16(file, 1); // PCM
    Put16(file, 1); // mono
    Put32(file, kRate);
    Put32(file, kRate * 2);
    Put16(file, 2);
    Put16(file, 16);
    std::fputs("data", file);
    Put32(file, dataBytes);
    for (double sample : samples) {
        const double clipped = std::max(-1.0, std::min(1.0, sample));
        const auto value = static_cast<std::int16_t>(std::lround(clipped * 32000.0));
        Put16(file, static_cast<std::uint16_t>(value));
    }
    return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = WriteWav(dir + "/load0.wav", Chime(523.25, 783.99, 0.16)) &&
                    WriteWav(dir + "/load1.wav", Chime(783.99, 523.25, 0.2)) &&
                    WriteWav(dir + "/shoot0.wav", Shot(0x2545F491u, 70.0, 0.45)) &&
                    WriteWav(dir + "/shoot1.wav", Shot(0x9E3779B9u, 55.0, 0.6));
    if (!ok) {
        std::perror("make_sounds");
        return 1;
    }
    return 0;
}
