/*
 * Synthesises short sounds as 16-bit samples at kSoundRate. SynthesiseSound chooses a recipe by
 * id; apart from the dealing loop, recipes pass a list of notes to Tones, which sizes a CMixer to
 * fit, adds the notes and converts the sum. Notes may overlap because the mixer accumulates them
 * as doubles and limits the level only at the end. Each mixer starts from the same noise seed, so
 * an id gives the same samples on each call.
 */
#include "tools/art/sound_art.h"

#include <algorithm>
#include <cmath>

namespace
{
// Recipes fill this by position, so reordering the fields would silently change the sounds.
struct Note
{
    double start;  // seconds
    double length; // seconds
    double freq;   // Hz at the start
    double endFreq;// Hz at the end (a sweep when it differs)
    double level;  // 0..1
    double noise;  // share of noise in the voice
};

class CMixer
{
public:
    // The extra sample covers the fraction lost in the conversion: 0.15 s is 3307.5 samples and
    // gets 3308. It also keeps the buffer from being empty.
    explicit CMixer(double seconds) : m_buffer(size_t(seconds * kSoundRate) + 1, 0.0) {}

    void Add(const Note& n)
    {
        const size_t first = size_t(n.start * kSoundRate);
        const size_t count = size_t(n.length * kSoundRate);
        double phase = 0;
        // A note running past the buffer is cut off. A note too short for one sample skips the
        // loop, so the division by count never meets zero.
        for (size_t i = 0; i < count && first + i < m_buffer.size(); i++)
        {
            double t = double(i) / count;
            double f = n.freq + (n.endFreq - n.freq) * t;
            // Phase is accumulated step by step so the wave stays continuous while the frequency
            // sweeps.
            phase += 2 * M_PI * f / kSoundRate;
            double attack = std::min(1.0, i / (0.004 * kSoundRate));
            // The level rises over 4 ms, about 88 samples, then decays to about 0.22 of full at
            // the midpoint and nearly zero at the end. This avoids clicks at both ends.
            double env = attack * std::pow(1 - t, 2.2);
            m_seed = m_seed * 1103515245u + 12345u;
            // Fifteen bits of the generator are scaled to the range from -1 to just under 1.
            double noise = ((m_seed >> 16) & 0x7FFF) / 16384.0 - 1.0;
            double tone = std::sin(phase) * 0.8 + std::sin(2 * phase) * 0.2;
            m_buffer[first + i] += n.level * env * (tone * (1 - n.noise) + noise * n.noise);
        }
    }

    // Overlapping notes can add up beyond 1, as Boom's levels of 0.9, 0.6 and 0.5 may, so the sum
    // is clamped first. Scaling by 30000 then stays within int16_t.
    std::vector<int16_t> Samples() const
    {
        std::vector<int16_t> out;
        for (double v : m_buffer)
            out.push_back(int16_t(std::clamp(v, -1.0, 1.0) * 30000));
        return out;
    }

private:
    std::vector<double> m_buffer;
    unsigned m_seed = 12345;
};

std::vector<int16_t> Tones(std::initializer_list<Note> notes)
{
    // The latest end counts, not the last note in the list, and it must be known before the mixer
    // is created.
    double end = 0;
    for (const Note& n : notes)
        end = std::max(end, n.start + n.length);
    CMixer mixer(end);
    for (const Note& n : notes)
        mixer.Add(n);
    return mixer.Samples();
}

Note Tone(double start, double length, double freq, double level = 0.5)
{
    return {start, length, freq, freq, level, 0};
}

// Mostly noise, with a pitch that falls to 70 percent of its start.
Note Click(double start, double length, double freq, double level = 0.6)
{
    return {start, length, freq, freq * 0.7, level, 0.7};
}

// Depth raises only the first voice's starting pitch: 1.6 starts it at 256 Hz, and it still falls
// to 40.
std::vector<int16_t> Boom(double length, double depth)
{
    return Tones({{0, length, 160 * depth, 40, 0.9, 0.55}, {0, length * 0.5, 90, 50, 0.6, 0.2},
                  Click(0, 0.05, 1200, 0.5)});
}
}

std::vector<int16_t> SynthesiseSound(int id)
{
    switch (id)
    {
    case 2000: // dealing: a riffle of soft card ticks, played looped
    {
        // Eight steps of 0.06 s fill 0.48 s, so the pause after the last tick matches the others
        // when the sound loops.
        CMixer m(0.48);
        for (int i = 0; i < 8; i++)
            m.Add(Click(i * 0.06, 0.035, 2400 + 150 * (i % 3), 0.45));
        return m.Samples();
    }
    case 2001: return Tones({Click(0, 0.07, 900, 0.8)});                              // a card lands
    // The second tone starts 20 ms before the first ends, which hides the join.
    case 2002: return Tones({Tone(0, 0.12, 660), Tone(0.1, 0.12, 880)});
    case 2003: return Tones({Tone(0, 0.15, 523)});
    case 2004: return Tones({Tone(0, 0.15, 587)});
    case 2006: return Tones({Tone(0, 0.15, 698)});
    case 2007: return Tones({Tone(0, 0.15, 784)});
    case 2008: return Tones({Tone(0, 0.14, 784), Tone(0.12, 0.3, 1047)});             // deal done
    case 2009: return Tones({Tone(0, 0.16, 440), Tone(0.14, 0.28, 330)});             // request refused
    case 2010: return Tones({Tone(0, 0.15, 932)});
    case 2011: return Tones({Tone(0, 0.25, 1760, 0.4), Tone(0, 0.25, 2637, 0.25)});    // points: a coin
    case 2012: return Tones({{0, 0.16, 330, 260, 0.45, 0.1}});                        // pass
    case 2013: return Tones({Tone(0, 0.15, 1175)});
    case 2014: return Tones({Tone(0, 0.15, 523), Tone(0.15, 0.15, 659), Tone(0.3, 0.45, 784)}); // game over
    case 2015: return Tones({Tone(0, 0.15, 1319)});
    case 2018: return Boom(0.35, 1.0);
    case 2019: return Boom(0.5, 1.3);
    case 2020: return Boom(0.7, 1.6);
    case 2021: return Tones({{0, 0.5, 400, 2400, 0.5, 0.05}, Tone(0.3, 0.3, 2093, 0.3)}); // atom: rising sparkle
    case 2028: return Tones({Tone(0, 0.1, 523), Tone(0.08, 0.1, 659), Tone(0.16, 0.1, 784), Tone(0.24, 0.25, 1047)});
    case 29000: return Tones({Tone(0, 0.35, 1568, 0.6)});                             // time is up
    case 29001: return Tones({Tone(0, 0.08, 1319, 0.5)});
    case 29002: return Tones({Tone(0, 0.08, 1175, 0.5)});
    case 29003: return Tones({Tone(0, 0.08, 1047, 0.5)});
    case 29010: return Tones({Click(0, 0.012, 3200, 0.6)});                           // button click
    case 29011: return Tones({Click(0, 0.02, 2000, 0.5)});
    case 29012: return Tones({Tone(0, 0.2, 988), Tone(0.2, 0.35, 784)});              // someone calls you
    case 29013: return Tones({Tone(0, 0.18, 1397, 0.4)});                             // call sent
    case 29014: return Tones({Tone(0, 0.12, 880, 0.35), Tone(0.1, 0.2, 1319, 0.3)});  // a notice opens
    case 29015: return Tones({Tone(0, 0.12, 622), Tone(0.12, 0.12, 622), Tone(0.24, 0.2, 466)}); // leaving?
    case 29016: return Tones({Tone(0, 0.15, 1480, 0.35)});
    default: return {};
    }
}
