// A zip archive of a few files, for a learning package made on the page. The browser compresses
// (CompressionStream's gzip, whose stream is the zip's deflate data and whose trailer holds the
// CRC-32 and the length); this module only lays out the archive's headers around it.
const encoder = new TextEncoder();

// Deflated with the browser's own zlib: the raw stream, its CRC-32 and the length it came from.
async function deflated(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream("gzip"));
  const gzip = new Uint8Array(await new Response(stream).arrayBuffer());
  const view = new DataView(gzip.buffer);
  // A gzip member with no extra fields: a 10-byte head, then the deflate data, then 8 bytes.
  if (gzip[0] !== 0x1f || gzip[1] !== 0x8b || gzip[2] !== 8 || gzip[3] !== 0) throw new Error("unexpected gzip head");
  return { data: gzip.subarray(10, gzip.length - 8), crc: view.getUint32(gzip.length - 8, true), size: bytes.length };
}

// The date and time as the zip's headers write them (MS-DOS's form), local time.
function dosTime(date) {
  return {
    time: (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1),
    day: ((date.getFullYear() - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate(),
  };
}

// `files`: [name, text] pairs. The archive as a Blob; names in UTF-8 (flag bit 11).
export async function zipBlob(files, date = new Date()) {
  const { time, day } = dosTime(date);
  const parts = [];
  const directory = [];
  let offset = 0;
  for (const [name, text] of files) {
    const nameBytes = encoder.encode(name);
    const { data, crc, size } = await deflated(encoder.encode(text));
    // The fields both headers share, from "version needed" to the name's length.
    const common = (view, at) => {
      view.setUint16(at, 20, true); // version needed: 2.0, deflate
      view.setUint16(at + 2, 1 << 11, true); // UTF-8 names
      view.setUint16(at + 4, 8, true); // deflate
      view.setUint16(at + 6, time, true);
      view.setUint16(at + 8, day, true);
      view.setUint32(at + 10, crc, true);
      view.setUint32(at + 14, data.length, true);
      view.setUint32(at + 18, size, true);
      view.setUint16(at + 22, nameBytes.length, true);
    };
    const local = new DataView(new ArrayBuffer(30));
    local.setUint32(0, 0x04034b50, true);
    common(local, 4);
    parts.push(local, nameBytes, data);
    const central = new DataView(new ArrayBuffer(46));
    central.setUint32(0, 0x02014b50, true);
    central.setUint16(4, 20, true); // made by: 2.0
    common(central, 6);
    central.setUint32(42, offset, true);
    directory.push(central, nameBytes);
    offset += 30 + nameBytes.length + data.length;
  }
  const size = directory.reduce((sum, part) => sum + part.byteLength, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true);
  end.setUint16(8, files.length, true);
  end.setUint16(10, files.length, true);
  end.setUint32(12, size, true);
  end.setUint32(16, offset, true);
  return new Blob([...parts, ...directory, end], { type: "application/zip" });
}
