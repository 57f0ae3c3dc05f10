// Reassembly of one message from its packets, in one-byte fragments at three
// message sizes and in whole 4000-byte chunks. Linear reassembly keeps the
// cost per fragment the same at every size; the last line says how far the
// largest message's cost per fragment is from the smallest's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/byte_buffer.h"
#include "support/packet.h"
#include "support/packet_receiver.h"
#include "support/peer_context.h"

namespace {

// Keeps only the size of the assembled message; a size still 0 after the last read means that no
// message came through.
class CCountingSink : public CReceiveSink
{
public:
    void OnMessageAssembled(PeerContext&, CByteBuffer& assembled) override
    {
        size = assembled.GetSize();
    }
    void OnReplyAssembled(PeerContext&, std::int32_t, CByteBuffer&) override {}
    std::size_t size = 0;
};

// The packets of one message of size bytes in chunks of chunk bytes.
std::vector<unsigned char> Packets(std::size_t size, int chunk)
{
    CByteBuffer out;
    // Rounded up, so a short last chunk counts as a packet: 1048576 bytes in chunks of 4000 give
    // 263, the last holding 576 bytes.
    const std::size_t packets = (size + std::size_t(chunk) - 1) / std::size_t(chunk);
    out.Reserve(size + packets * (4 + PACKET_OVERHEAD));
    std::vector<unsigned char> bytes(static_cast<std::size_t>(chunk), 0x5A);
    PacketHeader h;
    h.kind = PACKET_MESSAGE;
    h.serial = 1;
    for (std::size_t at = 0; at < size; at += static_cast<std::size_t>(chunk))
    {
        const int n = static_cast<int>(size - at < std::size_t(chunk) ? size - at : chunk);
        // Fragment and sequence numbers rise together, one per packet, and the header is reused
        // with only these and the last-fragment mark changed.
        ++h.fragment;
        h.sequence = h.fragment;
        h.lastFragment = at + static_cast<std::size_t>(n) >= size ? 1 : 0;
        BuildPacket(out, h, bytes.data(), n, false);
    }
    return std::vector<unsigned char>(out.GetData(), out.GetData() + out.GetSize());
}

void Reassemble(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    const int chunk = static_cast<int>(state.range(1));
    // Built once, before the loop, so making the packets is not timed.
    const std::vector<unsigned char> wire = Packets(size, chunk);
    ReceiveOrigin origin;
    origin.maxChunk = 4000;
    origin.maxMessage = size + 1;
    const std::size_t read = 4096;
    for (auto _ : state)
    {
        // Each pass replays the same serial and sequence numbers, so it needs a peer with no
        // memory of the pass before.
        PeerContext peer;
        CCountingSink sink;
        // The stream is cut every 4096 bytes whatever the packet borders, so a packet may begin in
        // one call and end in the next, with peer as the state shared between them.
        for (std::size_t at = 0; at < wire.size(); at += read)
            ReceiveBytes(peer, wire.data() + at, wire.size() - at < read ? wire.size() - at : read,
                         origin, sink);
        if (sink.size == 0)
            state.SkipWithError("message not assembled");
    }
    const std::size_t fragments = (size + std::size_t(chunk) - 1) / std::size_t(chunk);
    // Items are fragments; the reporter below turns this rate into a cost per fragment.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * fragments));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

BENCHMARK(Reassemble)
    ->Args({64 * 1024, 1})
    ->Args({256 * 1024, 1})
    ->Args({1024 * 1024, 1})
    ->Args({1024 * 1024, 4000})
    ->Unit(benchmark::kMillisecond);

// Prints the normal table and keeps the cost per fragment by run name, for the summary after the
// last run.
class CFragmentCostReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            const auto items = run.counters.find("items_per_second");
            // Fragments per second turned into nanoseconds each: 20 million a second is 50 ns.
            if (items != run.counters.end() && items->second.value > 0)
                m_nsPerFragment[run.benchmark_name()] = 1e9 / items->second.value;
        }
    }

    void PrintSummary() const
    {
        // Run names are the function and its arguments joined by slashes, so these two must follow
        // the Args list above.
        const auto small = m_nsPerFragment.find("Reassemble/65536/1");
        const auto large = m_nsPerFragment.find("Reassemble/1048576/1");
        // A command-line filter can leave out either run, and then there is nothing to compare.
        if (small == m_nsPerFragment.end() || large == m_nsPerFragment.end())
            return;
        std::printf("one-byte fragments: %.1f ns each in 64 KiB, %.1f ns each in 1 MiB (%.2fx)\n",
                    small->second, large->second, large->second / small->second);
    }

private:
    std::map<std::string, double> m_nsPerFragment;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    CFragmentCostReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
