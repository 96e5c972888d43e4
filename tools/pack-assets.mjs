// Packs the built interface (and any other folders) into one file of Brotli-compressed entries
// that the host embeds. Usage: node tools/pack-assets.mjs OUT DIR[=PREFIX] …; a folder's files
// are packed under PREFIX (the root by default); earlier folders win over later ones.
import { existsSync, readdirSync, readFileSync, statSync, writeFileSync, renameSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const [out, ...dirs] = process.argv.slice(2);
if (!out || dirs.length === 0) {
  console.error('usage: node tools/pack-assets.mjs OUT DIR[=PREFIX] …');
  process.exit(2);
}

function walk(dir) {
  return readdirSync(dir).flatMap((name) => {
    const full = join(dir, name);
    return statSync(full).isDirectory() ? walk(full) : [full];
  });
}

const files = new Map();
for (const spec of dirs) {
  const [dir, prefix = ''] = spec.split('=');
  for (const file of walk(dir)) {
    const inDir = relative(dir, file).split(sep).join('/');
    const path = prefix ? `${prefix.replace(/\/+$/, '')}/${inDir}` : inDir;
    if (!files.has(path)) files.set(path, file);
  }
}

const entries = [...files.entries()]
  .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
  .map(([path, file]) => {
    const raw = readFileSync(file);
    const compressed = brotliCompressSync(raw, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: 10,
        [constants.BROTLI_PARAM_SIZE_HINT]: raw.length,
      },
    });
    return { path: Buffer.from(path, 'utf8'), size: raw.length, compressed };
  });

const u32 = (n) => {
  const b = Buffer.alloc(4);
  b.writeUInt32LE(n);
  return b;
};

let offset = 12 + entries.reduce((n, e) => n + 16 + e.path.length, 0);
const index = [Buffer.from('QPAK'), u32(1), u32(entries.length)];
for (const e of entries) {
  index.push(u32(e.path.length), e.path, u32(offset), u32(e.compressed.length), u32(e.size));
  offset += e.compressed.length;
}
const pack = Buffer.concat([...index, ...entries.map((e) => e.compressed)]);
const raw = entries.reduce((n, e) => n + e.size, 0);
// An unchanged pack keeps its timestamp, so the host is not relinked for nothing.
if (existsSync(out) && readFileSync(out).equals(pack)) {
  console.log(`asset pack unchanged (${entries.length} files)`);
} else {
  writeFileSync(`${out}.tmp`, pack);
  renameSync(`${out}.tmp`, out);
  console.log(`packed ${entries.length} files, ${raw} bytes → ${pack.length} bytes in ${out}`);
}
